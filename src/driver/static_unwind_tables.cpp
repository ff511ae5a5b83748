// The fully static converter unwinds through the linker's sorted table.
//
// Only the static build links this file. There the C runtime's start-up code
// registers the program's unwind data with the unwinder, which sorts every
// entry of it the first time anything is thrown: well over a millisecond,
// more than a whole conversion, in every run that fails. Linked with
// --eh-frame-hdr the program carries the sorted table that the unwinder also
// finds through dl_iterate_phdr, as in a dynamically linked program. These
// stand in for the registration and for its undoing at exit (the link wraps
// both), so that the unwinder uses that table.
extern "C" {

void __wrap___register_frame_info(const void*, void*) {}

void* __wrap___deregister_frame_info(const void*) {
  return nullptr;
}

}  // extern "C"
