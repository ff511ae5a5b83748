/* The floor a conversion is measured against: reads the given files whole and
 * writes a given number of bytes to a file, as a converter that did nothing
 * else would.
 *   bench_reference OUTPUT BYTES [INPUT...]   (OUTPUT "-" writes nothing) */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int ReadWhole(const char *path) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0) return close(fd), -1;
  char *buffer = malloc((size_t)st.st_size + 1);
  ssize_t got = 0, n;
  while (buffer && (n = read(fd, buffer + got, (size_t)st.st_size + 1 - (size_t)got)) > 0) got += n;
  free(buffer);
  close(fd);
  return buffer && got == st.st_size ? 0 : -1;
}

static int WriteBytes(const char *path, long bytes) {
  char *buffer = malloc((size_t)bytes + 1);
  if (!buffer) return -1;
  memset(buffer, 'x', (size_t)bytes);
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  long done = 0;
  ssize_t n = 0;
  while (fd >= 0 && done < bytes && (n = write(fd, buffer + done, (size_t)(bytes - done))) > 0)
    done += n;
  free(buffer);
  return fd >= 0 && close(fd) == 0 && done == bytes ? 0 : -1;
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: bench_reference OUTPUT BYTES [INPUT...]\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i)
    if (ReadWhole(argv[i]) != 0) return perror(argv[i]), 1;
  if (strcmp(argv[1], "-") != 0 && WriteBytes(argv[1], atol(argv[2])) != 0)
    return perror(argv[1]), 1;
  return 0;
}
