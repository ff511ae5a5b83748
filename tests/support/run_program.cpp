#include "support/run_program.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "support/test_paths.h"

TProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workDir) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t parent = getpid();
  pid_t child = fork();
  if (child == 0) {
    // The program dies with the test: a hang is ended by ctest's timeout
    // killing the test, and must not leave the program running.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  TProgramResult result;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    result.Output.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

TProgramResult RunConverterBinary(const std::vector<std::string>& arguments,
                                  const std::string& workDir) {
  return RunProgram(ConverterBinary(), arguments, workDir);
}
