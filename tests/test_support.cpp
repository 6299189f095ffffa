#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include <gtest/gtest.h>

CoutCapture::CoutCapture() : saved(std::cout.rdbuf(&buffer)) {}

CoutCapture::~CoutCapture() { std::cout.rdbuf(saved); }

int CoutCapture::FlushRecorder::sync() {
  flushes.push_back(str());
  return 0;
}

TempDir::TempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "lending-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary directory from " << pattern;
  }
  dir = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

InTempDir::InTempDir() : saved(std::filesystem::current_path()) {
  std::filesystem::current_path(dir.path());
}

InTempDir::~InTempDir() { std::filesystem::current_path(saved); }

void writeFile(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  ASSERT_TRUE(file.flush()) << "cannot write " << path;
}

std::optional<std::string> readFile(const std::filesystem::path &path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(file), {});
}
