#include "process.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Quotes one word so that the C runtime's command-line parser gives it back
// unchanged: backslashes double only before a quote.
std::wstring quoted(const std::wstring &word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return word;
  }
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    out += c;
    backslashes = 0;
  }
  out.append(2 * backslashes, L'\\');
  return out + L'"';
}

// Opens `path` with a handle the child inherits.
HANDLE inheritable(const fs::path &path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof(attributes);
  attributes.bInheritHandle = TRUE;
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &attributes, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

Outcome runCommand(const fs::path &dir, std::vector<std::string> command) {
  const TempDir streams;
  const fs::path outPath = streams.path() / "stdout";
  const fs::path errPath = streams.path() / "stderr";
  std::wstring line;
  for (const std::string &word : command) {
    line += (line.empty() ? L"" : L" ") + quoted(fs::path(word).wstring());
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = inheritable(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = inheritable(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     dir.c_str(), &startup, &process) != 0;
  CloseHandle(startup.hStdInput);
  CloseHandle(startup.hStdOutput);
  CloseHandle(startup.hStdError);

  Outcome outcome;
  EXPECT_TRUE(started) << "cannot run " << command[0] << ": error "
                       << GetLastError();
  if (started) {
    DWORD status = 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    if (GetExitCodeProcess(process.hProcess, &status) != 0) {
      outcome.exitStatus = static_cast<int>(status);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  outcome.out = readFile(outPath).value_or("");
  outcome.err = readFile(errPath).value_or("");
  return outcome;
}
