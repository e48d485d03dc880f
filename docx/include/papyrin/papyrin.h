// Papyrin: the DOCX to RTF converter (libpapyrin.so).
//
// Two plain C exports. A caller converts a DOCX file into one RTF text held
// in memory, copies the text, and hands the record back to FreeRtf. Each
// conversion runs on the caller's thread and keeps no state between calls;
// separate conversions may run on separate threads.
#pragma once

#define PAPYRIN_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// The record DocxToRtf hands out. `text` is a NUL-terminated 8-bit RTF text
// (code page 1252, CR LF line ends) owned by the record; it is released with
// the record by FreeRtf only. `reason`, also owned by the record and never
// null, says why a conversion failed, or, after a success, which parts of
// the document that hold content were left out ("footnotes, headers"): the
// body alone is converted. It is empty when there is nothing to say. Callers that know
// only `text` read the record as before.
typedef struct RtfResult {
  char* text;
  const char* reason;
} RtfResult;

// Converts the DOCX file at `path` (a system path text, Windows-1252).
// `*result` is set to null first. Returns 0 on success and -1 on failure.
// A record is handed out whenever the conversion itself ran, also when it
// failed (its text is then empty); the caller releases it with FreeRtf.
PAPYRIN_API int DocxToRtf(const char* path, RtfResult** result);

// Releases a record of DocxToRtf and its text; a null pointer is ignored.
// Returns 0.
PAPYRIN_API int FreeRtf(RtfResult* result);

#ifdef __cplusplus
}
#endif
