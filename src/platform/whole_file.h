#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors.h"

// Output files. An output name that is a symbolic link is written through:
// the link stays and the file it leads to gets the content. An output that
// exists and is no regular file (a device, a named pipe) is never replaced:
// the content is written into it.

// Writes bytes as the whole content of fileName: they go to a new file
// beside it first, which then replaces fileName in one step. So the file is
// either complete or, when anything fails, absent (an older one is removed
// as well, so that nobody takes it for the result). EInOutError naming
// fileName with the system's reason on failure ("Cannot write file", or
// "Cannot create file" when no file could be made or put in place).
void WriteWholeFile(const std::string& fileName, const std::string& bytes);

// Takes the next piece of a file's bytes.
using TByteSink = std::function<void(std::string_view)>;

// The same for bytes that `produce` hands to the sink in pieces, which go to
// the new file as they come: a large output is never held whole. Whatever
// `produce` throws leaves no file, as any other failure.
void WriteWholeFileInPieces(const std::string& fileName,
                            const std::function<void(const TByteSink&)>& produce);

// Writes a file and a companion that belongs to it (the picture of a model):
// a companion beside the file is always the one written with it, or absent.
// Both are written in full before either is put in place; then, under an
// exclusive lock on the file's folder that every writer of such a pair
// takes, the old companion goes, the file is put in place and the companion
// after it. So whoever looks, and however a writer ends (a signal between
// the renames included), the folder holds the old pair, a file without
// companion, or the new pair: never the file of one run beside the
// companion of another. Without companionBytes the old companion only goes.
// The file's failures are thrown as by WriteWholeFile; the companion's
// failure is returned instead (nothing when it was written or none was given),
// since the file is in place by then.
std::optional<EInOutError> WriteWholeFileWithCompanion(const std::string& fileName, const std::string& bytes,
                                                 const std::string& companionName,
                                                 const std::string* companionBytes);

// Removes the regular file fileName leads to; never a link itself, a folder
// or a device, never an error.
void RemoveFileQuietly(const std::string& fileName);

// The name an output file is written under: a symbolic link is followed to
// the name it points at (which need not exist yet).
std::string OutputTarget(const std::string& fileName);
