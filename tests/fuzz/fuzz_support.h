// What every fuzz target shares: the input as text or as a file, and the run of one read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The input bytes as they are, as a string.
std::string FuzzText(const std::uint8_t* data, std::size_t size);

// Writes the input bytes to the file of that name in the process's own
// temporary folder and returns its path. The folder is made once per process
// and removed when the process ends; one name per target is reused, so
// nothing piles up however long the run.
std::string FuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// Runs one read. An error of the converter's own family or of the standard
// library is the clean end a damaged input may have and is dropped here; the
// converter reports both as a message. Anything else (a crash, a hang, a
// sanitizer report, a runaway allocation) reaches libFuzzer as a finding. With
// XML2STI_FUZZ_STRICT set, an error from outside our family is a finding too.
void RunReader(const std::function<void()>& read);

