// Removing a process's temporary files when a signal ends it.
#include "platform/signal_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// More than a conversion ever holds at once (an output being written, a log).
constexpr std::size_t SlotCount = 16;

// Each slot holds a path of its own (allocated on registration) or nothing.
// The handler only reads the slots, and only calls functions that are safe in
// a signal handler (unlink, rmdir, signal, raise).
std::array<std::atomic<char*>, SlotCount> slots{};

constexpr std::array<int, 3> CleanedSignals{SIGTERM, SIGINT, SIGHUP};

extern "C" void RemoveRegisteredAndEnd(int signalNumber) {
  // Later registrations first: a file goes before the folder it lies in.
  for (std::size_t i = SlotCount; i-- > 0;) {
    char* path = slots[i].load();
    if (path != nullptr && unlink(path) != 0) rmdir(path);
  }
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

void InstallHandlers() {
  for (int signalNumber : CleanedSignals) {
    struct sigaction current {};
    if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = RemoveRegisteredAndEnd;
    sigemptyset(&action.sa_mask);
    for (int other : CleanedSignals) sigaddset(&action.sa_mask, other);
    sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace

TRemoveOnSignal::TRemoveOnSignal(const std::string& path) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  char* copy = strdup(path.c_str());
  if (copy == nullptr) return;
  for (std::size_t i = 0; i < SlotCount; ++i) {
    char* empty = nullptr;
    if (slots[i].compare_exchange_strong(empty, copy)) {
      slot_ = static_cast<int>(i);
      return;
    }
  }
  std::free(copy);
}

TRemoveOnSignal::~TRemoveOnSignal() {
  if (slot_ >= 0) std::free(slots[static_cast<std::size_t>(slot_)].exchange(nullptr));
}

TTerminatingSignalsHeld::TTerminatingSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signalNumber : CleanedSignals) sigaddset(&held, signalNumber);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

TTerminatingSignalsHeld::~TTerminatingSignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

unsigned long NextUniqueNumber() {
  static std::atomic<unsigned long> counter{0};
  return ++counter;
}
