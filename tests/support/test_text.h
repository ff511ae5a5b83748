#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The lines of a text written with CR LF line ends, without their CR LF; a
// text whose last line lacks its CR LF fails the calling test.
std::vector<std::string> SplitLines(const std::string& text);
// The lines joined again, each ending with CR LF.
std::string JoinLines(const std::vector<std::string>& lines);
// The message of the assertion failure the action raises, or "(no assertion)".
std::string AssertionMessage(const std::function<void()>& action);

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
// Writes the bytes as the whole file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
