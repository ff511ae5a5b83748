/*
 * Runs a program as a child process with its standard output piped back, then drains that output
 * and reaps the child to get its exit code and peak resident size. StartProgram forks and execs.
 * FinishProgram reads the pipe to end of file before waiting, so a child that fills the pipe is
 * not left blocked. A failed pipe or fork yields a default TStartedProgram with Pid -1, which
 * FinishProgram turns into ExitCode -1 with no output.
 */
#include "support/run_program.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "support/test_paths.h"

TStartedProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workDir) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  // Taken before the fork so the child can see, through getppid, whether the parent already ended
  // before the death signal was armed.
  const pid_t parent = getpid();
  pid_t child = fork();
  if (child == 0) {
    // The program dies with the test: a hang is ended by ctest's timeout
    // killing the test, and must not leave the program running.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // A failed chdir or exec reaches the caller as exit code 127.
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent must drop its write end, or read would never see end of file after the child exits.
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return {};
  }
  return {child, pipeEnds[0]};
}

TProgramResult FinishProgram(TStartedProgram& started) {
  TProgramResult result;
  if (started.Pid < 0) return result;
  char buffer[4096];
  ssize_t n;
  while ((n = read(started.OutputFd, buffer, sizeof buffer)) > 0)
    result.Output.append(buffer, static_cast<std::size_t>(n));
  close(started.OutputFd);
  int status = 0;
  rusage usage{};
  wait4(started.Pid, &status, 0, &usage);
  // Death by signal maps to 128 plus the signal number, so SIGKILL (9) gives 137.
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.PeakKiB = usage.ru_maxrss;
  // Reset so that finishing the same program again returns early on Pid -1.
  started = {};
  return result;
}

TProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workDir) {
  TStartedProgram started = StartProgram(program, arguments, workDir);
  return FinishProgram(started);
}

TProgramResult RunConverterBinary(const std::vector<std::string>& arguments,
                                  const std::string& workDir) {
  return RunProgram(ConverterBinary(), arguments, workDir);
}
