// Declaring a deliverable's exports once.
//
// The original deliverables were found by ordinal, by undecorated name or by
// stdcall-decorated name ("_QobOpenUser@4"). Here every export is a plain C
// symbol under its undecorated name (so dlsym finds it), and each deliverable
// also exports one table `<Module>_ExportTable` listing (ordinal, name,
// decorated name, address) for every export, which platform::modules reads to
// find exports by ordinal or decorated name.
//
// Usage, in one .cpp file of the deliverable:
//
//   #define QOB_EXPORTS(X) X(1, QobOpenUser, "_QobOpenUser@4") X(2, QobCloseUser, nullptr)
//   PLATFORM_DEFINE_EXPORT_TABLE(Qob, QOB_EXPORTS)
//
// where each named function is declared (extern "C") before the macro.
#pragma once

#include <cstdint>

#define PLATFORM_EXPORT __attribute__((visibility("default")))

namespace platform::modules {

// One row of a deliverable's export table. `decorated` may be null.
struct ExportEntry {
  uint32_t ordinal;
  const char* name;
  const char* decorated;
  void* address;
};

// The table each deliverable exports; rows are in declaration order.
struct ExportTable {
  uint32_t magic;  // kExportTableMagic
  uint32_t count;
  const ExportEntry* entries;
};

inline constexpr uint32_t kExportTableMagic = 0x51584554;  // "TEXQ"

}  // namespace platform::modules

#define PLATFORM_EXPORT_ROW_(ordinal, fn, decorated) \
  {ordinal, #fn, decorated, reinterpret_cast<void*>(&fn)},

#define PLATFORM_DEFINE_EXPORT_TABLE(Module, LIST)                                           \
  namespace {                                                                                \
  const ::platform::modules::ExportEntry Module##_export_rows_[] = {LIST(PLATFORM_EXPORT_ROW_)}; \
  }                                                                                          \
  extern "C" PLATFORM_EXPORT const ::platform::modules::ExportTable Module##_ExportTable = {  \
      ::platform::modules::kExportTableMagic,                                                \
      static_cast<uint32_t>(sizeof(Module##_export_rows_) / sizeof(Module##_export_rows_[0])), \
      Module##_export_rows_};
