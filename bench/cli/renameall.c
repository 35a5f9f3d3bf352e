// SPDX-License-Identifier: GPL-3.0-or-later
/* The baseline for quillfern-cli: list one folder, then rename every entry to PREFIX + name in
 * place, never replacing an existing entry. Usage: renameall PREFIX FOLDER
 * With -u first (renameall -u PREFIX FOLDER) it takes PREFIX off the names that begin with it
 * instead: the benchmarks put a folder back that way between rounds, untimed. */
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
  const int strip = argc == 4 && strcmp(argv[1], "-u") == 0;
  if (argc != 3 && !strip) {
    fprintf(stderr, "usage: renameall [-u] PREFIX FOLDER\n");
    return 2;
  }
  const char* prefix = argv[1 + strip];
  const char* folder = argv[2 + strip];
  DIR* dir = opendir(folder);
  if (!dir) {
    perror(folder);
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
    if (strip) {
      if (length <= prefixLength || strncmp(names[i], prefix, prefixLength) != 0) {
        free(names[i]);
        continue;
      }
      memcpy(target, names[i] + prefixLength, length - prefixLength + 1);
    } else {
      memcpy(target, prefix, prefixLength);
      memcpy(target + prefixLength, names[i], length + 1);
    }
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
