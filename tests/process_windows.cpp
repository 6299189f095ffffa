#include "process.h"

#include <windows.h>

#include <gtest/gtest.h>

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
    out.append(c == L'"' ? (2 * backslashes) + 1 : backslashes, L'\\');
    out += c;
    backslashes = 0;
  }
  out.append(2 * backslashes, L'\\');
  return out + L'"';
}

// Attributes that let the child inherit a new handle.
SECURITY_ATTRIBUTES inherited() {
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof(attributes);
  attributes.bInheritHandle = TRUE;
  return attributes;
}

// Opens `path` with a handle the child inherits.
HANDLE inheritable(const fs::path &path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES attributes = inherited();
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &attributes, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Returns the writing end of a pipe whose reading end is closed, for the
// child to inherit: every write to it fails.
HANDLE closedPipe() {
  SECURITY_ATTRIBUTES attributes = inherited();
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  EXPECT_TRUE(CreatePipe(&readEnd, &writeEnd, &attributes, 0) != 0);
  CloseHandle(readEnd);
  return writeEnd;
}

} // namespace

int runToFiles(const fs::path &dir, std::vector<std::string> command,
               Output output, const fs::path &outPath,
               const fs::path &errPath) {
  std::wstring line;
  for (const std::string &word : command) {
    line += (line.empty() ? L"" : L" ") + quoted(fs::path(word).wstring());
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = output == Output::kClosedPipe
                           ? closedPipe()
                           : inheritable(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = inheritable(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     dir.c_str(), &startup, &process) != 0;
  const DWORD error = started ? 0 : GetLastError();
  CloseHandle(startup.hStdInput);
  CloseHandle(startup.hStdOutput);
  CloseHandle(startup.hStdError);

  EXPECT_TRUE(started) << "cannot run " << command[0] << ": error " << error;
  if (!started) {
    return -1;
  }
  DWORD status = 0;
  WaitForSingleObject(process.hProcess, INFINITE);
  const bool exited = GetExitCodeProcess(process.hProcess, &status) != 0;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exited ? static_cast<int>(status) : -1;
}
