/*
 * Test helpers for checking text and files: splitting text into CR LF lines and joining them
 * again, capturing an assertion's message, and reading or writing files as raw bytes.
 */
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/errors.h"

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  // Empty text gives no lines. "a\r\nb" records a test failure and returns only "a".
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string AssertionMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const EAssertionFailed& e) {
    return e.Message();
  }
  // Only EAssertionFailed is caught, and any other exception reaches the test.
  return "(no assertion)";
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of this statement.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
