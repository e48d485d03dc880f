// The conversion behind DocxToRtf, with its refusal reason, for the exports,
// the tests and the fuzz targets.
#pragma once

#include <string>
#include <string_view>

#include "package.h"
#include "papyrin/papyrin.h"

namespace papyrin {

// The record behind an RtfResult: the text lives in `storage`, the reason
// in `reason_storage`.
struct RtfRecord : RtfResult {
  std::string storage;
  std::string reason_storage;
};

// Converts an opened package; `path` is the caller's path text (kept in the
// package record). Sets *result as DocxToRtf does. `reason`, when given,
// receives why a conversion failed, or after a success the parts of the
// document left out (empty when none); a record carries the same text.
int ConvertPackage(ZipPackage& zip, std::string_view path, RtfResult** result,
                   std::string* reason);

// DocxToRtf with the reason of a failure.
int ConvertFile(const char* path, RtfResult** result, std::string* reason,
                const PackageLimits& limits = {});

// The same from package bytes in memory.
int ConvertBuffer(std::string_view bytes, RtfResult** result, std::string* reason,
                  const PackageLimits& limits = {});

}  // namespace papyrin
