// The user database as a fully static converter sees it: empty.
//
// Only the static build links this file. GLib's message code drags in its
// user lookup (the home folder when HOME is unset), which in a static C
// library would load the shared name-service modules at run time, of whatever
// C library version the machine has. The converter never asks who the user
// is, so these answer "no such user" instead, as the C library does for an
// unknown name, and nothing is loaded.
#include <cerrno>
#include <pwd.h>

extern "C" {

passwd* getpwuid(uid_t) {
  return nullptr;
}

passwd* getpwnam(const char*) {
  return nullptr;
}

int getpwuid_r(uid_t, passwd*, char*, size_t, passwd** result) {
  *result = nullptr;
  return 0;
}

int getpwnam_r(const char*, passwd*, char*, size_t, passwd** result) {
  *result = nullptr;
  return 0;
}

}  // extern "C"
