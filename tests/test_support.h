// Helpers shared by the tests: what sets the platform under test apart,
// capturing std::cout, temporary directories and whole-file reads and writes.

#ifndef LENDING_TESTS_TEST_SUPPORT_H_
#define LENDING_TESTS_TEST_SUPPORT_H_

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// True when the tests and the program are built for Windows, where a text
// stream writes each "\n" as CR LF and a 0x1A byte ends the data it reads.
constexpr bool kWindows = LENDING_TEST_WINDOWS != 0;

// True when the program is built with the sanitizers.
constexpr bool kSanitized = LENDING_TEST_SANITIZED != 0;

// Returns the bytes a text-mode stream of this platform writes for `text`.
std::string inTextMode(const std::string &text);

// Redirects std::cout into memory while it lives and records, at every
// flush, the text written so far and what the file `watched`, if named,
// holds on disk then.
class CoutCapture {
public:
  explicit CoutCapture(std::filesystem::path watched = {});
  ~CoutCapture();
  CoutCapture(const CoutCapture &) = delete;
  CoutCapture &operator=(const CoutCapture &) = delete;
  CoutCapture(CoutCapture &&) = delete;
  CoutCapture &operator=(CoutCapture &&) = delete;

  [[nodiscard]] std::string text() const { return buffer.str(); }
  // The text written so far at each flush, in order.
  [[nodiscard]] const std::vector<std::string> &flushes() const {
    return buffer.flushes;
  }
  // What the watched file held at each flush, in order.
  [[nodiscard]] const std::vector<std::optional<std::string>> &
  watchedAtFlushes() const {
    return buffer.watchedAtFlushes;
  }

private:
  struct FlushRecorder : std::stringbuf {
    std::filesystem::path watched;
    std::vector<std::string> flushes;
    std::vector<std::optional<std::string>> watchedAtFlushes;
    int sync() override;
  };
  FlushRecorder buffer;
  std::streambuf *saved = nullptr;
};

// A fresh, empty directory, removed with all it holds when this goes.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;
  TempDir(TempDir &&) = delete;
  TempDir &operator=(TempDir &&) = delete;

  [[nodiscard]] const std::filesystem::path &path() const { return dir; }

private:
  std::filesystem::path dir;
};

// Makes a fresh temporary directory the working directory while it lives.
class InTempDir {
public:
  InTempDir();
  ~InTempDir();
  InTempDir(const InTempDir &) = delete;
  InTempDir &operator=(const InTempDir &) = delete;
  InTempDir(InTempDir &&) = delete;
  InTempDir &operator=(InTempDir &&) = delete;

private:
  std::filesystem::path saved;
  TempDir dir;
};

void writeFile(const std::filesystem::path &path, const std::string &bytes);

// Returns the file's bytes, or nothing if it does not exist.
std::optional<std::string> readFile(const std::filesystem::path &path);

#endif // LENDING_TESTS_TEST_SUPPORT_H_
