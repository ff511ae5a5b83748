#pragma once

#include <csignal>
#include <string>

// Files and folders that must not outlive the process. While one is
// registered, a terminating signal (SIGTERM, SIGINT, SIGHUP, as a batch runner
// sends on a time-out or an interrupt) removes it before the process ends the
// way the signal asks. A process killed outright (SIGKILL) cannot clean up;
// its names hold the process id and a number unique within the process, so no
// later run takes what it left for its own.
class TRemoveOnSignal {
 public:
  // Registers the path of a file, or of a folder that is empty when the
  // signal comes. Signals whose handling the process inherited as "ignore"
  // stay ignored.
  explicit TRemoveOnSignal(const std::string& path);
  // Unregisters; removes nothing.
  ~TRemoveOnSignal();
  TRemoveOnSignal(const TRemoveOnSignal&) = delete;
  TRemoveOnSignal& operator=(const TRemoveOnSignal&) = delete;

 private:
  int slot_ = -1;  // -1 when every slot was taken: then the path is not guarded
};

// A number that no other call in this process returns, for unique names.
unsigned long NextUniqueNumber();

// Holds back the terminating signals for its lifetime (in the calling
// thread), so that a file can be created and registered for removal as one
// step as far as a signal can tell. A signal that comes meanwhile is handled
// as soon as they are let through again.
class TTerminatingSignalsHeld {
 public:
  TTerminatingSignalsHeld();
  ~TTerminatingSignalsHeld();
  TTerminatingSignalsHeld(const TTerminatingSignalsHeld&) = delete;
  TTerminatingSignalsHeld& operator=(const TTerminatingSignalsHeld&) = delete;

 private:
  sigset_t previous_;  // the thread's signal mask before
};
