// SPDX-License-Identifier: GPL-3.0-or-later
/* The baseline for quillfern-cli: list one folder, then rename every entry to PREFIX + name in
 * place, never replacing an existing entry. Usage: renameall PREFIX FOLDER */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv)
{
  if (argc != 3) {
    fprintf(stderr, "usage: renameall PREFIX FOLDER\n");
    return 2;
  }
  const char* prefix = argv[1];
  DIR* dir = opendir(argv[2]);
  if (!dir) {
    perror(argv[2]);
    return 2;
  }
  /* Every name is gathered before any is renamed, as the program does. */
  size_t count = 0, capacity = 1024;
  char** names = malloc(capacity * sizeof *names);
  struct dirent* entry;
  while ((entry = readdir(dir)) != NULL) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
      continue;
    if (count == capacity) {
      capacity *= 2;
      names = realloc(names, capacity * sizeof *names);
    }
    names[count++] = strdup(entry->d_name);
  }
  const int fd = dirfd(dir);
  const size_t prefixLength = strlen(prefix);
  char target[4096];
  int failed = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t length = strlen(names[i]);
    if (prefixLength + length + 1 > sizeof target)
      continue;
    memcpy(target, prefix, prefixLength);
    memcpy(target + prefixLength, names[i], length + 1);
    if (renameat2(fd, names[i], fd, target, RENAME_NOREPLACE) != 0) {
      fprintf(stderr, "%s: %s\n", names[i], strerror(errno));
      failed = 1;
    }
    free(names[i]);
  }
  free(names);
  closedir(dir);
  return failed;
}
