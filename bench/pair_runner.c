/* Times two commands against each other: runs them interleaved (A B A B ...)
 * from this small process with posix_spawn, reads each child's CPU time
 * (user + system) and peak memory with wait4, and prints the ratio A/B of the
 * CPU times of each pair as min/median/max, with the medians and peaks.
 *   bench_pair_runner PAIRS A-ARGS... -- B-ARGS...
 * The children's standard output and error go to /dev/null; a child that
 * fails stops the run with exit code 1. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

struct Run {
  double cpu;  /* seconds */
  long peakKiB;
};

static int Spawn(char **argv, struct Run *run) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int error = posix_spawnp(&pid, argv[0], &actions, NULL, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return fprintf(stderr, "cannot start %s: %s\n", argv[0], strerror(error)), -1;
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return perror("wait4"), -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return fprintf(stderr, "%s failed (status %d)\n", argv[0], status), -1;
  run->cpu = (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec / 1e6 +
             (double)usage.ru_stime.tv_sec + (double)usage.ru_stime.tv_usec / 1e6;
  run->peakKiB = usage.ru_maxrss;
  return 0;
}

static int ByValue(const void *a, const void *b) {
  double x = *(const double *)a, y = *(const double *)b;
  return (x > y) - (x < y);
}

static double Median(double *values, int n) {
  qsort(values, (size_t)n, sizeof *values, ByValue);
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int main(int argc, char **argv) {
  int split = 0;
  for (int i = 2; i < argc; ++i)
    if (strcmp(argv[i], "--") == 0) split = i;
  int pairs = argc > 1 ? atoi(argv[1]) : 0;
  if (pairs < 1 || split < 3 || split + 1 >= argc) {
    fprintf(stderr, "usage: bench_pair_runner PAIRS A-ARGS... -- B-ARGS...\n");
    return 2;
  }
  argv[split] = NULL;
  char **a = argv + 2, **b = argv + split + 1;
  struct Run warmA, warmB;  /* one unmeasured pair first: warm files and caches */
  if (Spawn(a, &warmA) != 0 || Spawn(b, &warmB) != 0) return 1;
  double *ratios = malloc(sizeof(double) * (size_t)pairs);
  double *cpuA = malloc(sizeof(double) * (size_t)pairs);
  double *cpuB = malloc(sizeof(double) * (size_t)pairs);
  long peakA = 0, peakB = 0;
  for (int i = 0; i < pairs; ++i) {
    struct Run ra, rb;
    if (Spawn(a, &ra) != 0 || Spawn(b, &rb) != 0) return 1;
    cpuA[i] = ra.cpu;
    cpuB[i] = rb.cpu;
    ratios[i] = ra.cpu / (rb.cpu > 1e-6 ? rb.cpu : 1e-6);
    if (ra.peakKiB > peakA) peakA = ra.peakKiB;
    if (rb.peakKiB > peakB) peakB = rb.peakKiB;
  }
  double medianRatio = Median(ratios, pairs);
  printf("%.2f/%.2f/%.2f  A %.4f s B %.4f s  peak A %ld KiB B %ld KiB\n", ratios[0], medianRatio,
         ratios[pairs - 1], Median(cpuA, pairs), Median(cpuB, pairs), peakA, peakB);
  free(ratios);
  free(cpuA);
  free(cpuB);
  return 0;
}
