/*
 * Gives tests scoped control of std::cout and the working directory, plus binary file access that
 * bypasses newline translation. Constructors install a change and destructors undo it, so nested
 * captures must end in reverse order. Flushing captured output reaches sync, which snapshots the
 * watched file through readFile.
 */
#include "test_support.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

std::string inTextMode(const std::string &text) {
  if (!kWindows) {
    return text;
  }
  std::string bytes;
  for (const char c : text) {
    bytes += c == '\n' ? "\r\n" : std::string(1, c);
  }
  return bytes;
}

CoutCapture::CoutCapture(std::filesystem::path watched)
    : saved(std::cout.rdbuf(&buffer)) {
  buffer.watched = std::move(watched);
}

CoutCapture::~CoutCapture() { std::cout.rdbuf(saved); }

int CoutCapture::FlushRecorder::sync() {
  // str() is cumulative: writing "a", flushing, writing "b" and flushing again records "a", then
  // "ab".
  flushes.push_back(str());
  if (!watched.empty()) {
    watchedAtFlushes.push_back(readFile(watched));
  }
  return 0;
}

// Tries random names until one is new, the way mkdtemp does, but with the
// standard library alone so that it also builds for Windows.
TempDir::TempDir() {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    dir = base / ("lending-test-" + std::to_string(random()));
    std::error_code error;
    // An existing directory yields false, so the loop draws another name.
    if (std::filesystem::create_directory(dir, error)) {
      return;
    }
  }
  ADD_FAILURE() << "cannot create a temporary directory in " << base;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

InTempDir::InTempDir() : saved(std::filesystem::current_path()) {
  std::filesystem::current_path(dir.path());
}

// Runs before the member dir is destroyed, so the directory is no longer current when it is
// removed.
InTempDir::~InTempDir() { std::filesystem::current_path(saved); }

void writeFile(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Flushing first makes buffered write errors visible to the check; a failure returns only from
  // this function.
  ASSERT_TRUE(file.flush()) << "cannot write " << path;
}

std::optional<std::string> readFile(const std::filesystem::path &path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(file), {});
}
