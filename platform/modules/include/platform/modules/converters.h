/* The C interface of document converter plug-ins.
 *
 * A converter is a shared library loaded by name for one conversion and
 * unloaded after it. Two kinds exist:
 *
 * - The PDF converter: InitProcess, LoadImages, Pdf2Rtf, FreeRtf,
 *   EndProcess, called in that order for one document.
 * - Word-format text converters: InitConverter32, IsFormatCorrect32,
 *   ForeignToRtf32 (import) and RtfToForeign32 (export). Texts and buffers
 *   pass as ConverterBuffer records: `data` points to `size` bytes owned by
 *   the caller of the entry point. Import hands the converter a transfer
 *   buffer; the converter fills it and calls the host's callback with the
 *   number of bytes it placed there, as many times as it needs. Export hands
 *   the converter an empty transfer buffer and a callback that fills it with
 *   the next RTF bytes and returns their number (0 at the end).
 *
 * The text-converter callbacks carry no context argument, so a host keeps
 * their state process-wide and runs one conversion at a time.
 *
 * Texts and paths are Windows-1252 system texts. */
#ifndef PLATFORM_MODULES_CONVERTERS_H_
#define PLATFORM_MODULES_CONVERTERS_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- PDF converter ---- */

/* Starts a conversion process; its handle. */
typedef intptr_t (*QobInitProcessFn)(void);
/* Picture options of the process (the host passes 0, 0, 0, 0). */
typedef void (*QobLoadImagesFn)(intptr_t process, int32_t a, int32_t b, int32_t c, int32_t d);
/* Converts the file at `path`: *text receives the RTF (owned by the
 * converter until FreeRtf) and *length its bytes. 0 on success. */
typedef int32_t (*QobPdf2RtfFn)(intptr_t process, const char* path, char** text,
                                int32_t* length);
/* Releases a text of Pdf2Rtf; null is allowed. */
typedef void (*QobPdfFreeRtfFn)(char* text);
/* Ends the process. */
typedef void (*QobEndProcessFn)(intptr_t process);

/* ---- Word-format text converters ---- */

/* A caller's buffer. */
typedef struct ConverterBuffer {
  char* data;
  int32_t size;
} ConverterBuffer;

/* Import callback: `count` bytes of RTF wait in the transfer buffer;
 * `percent` is the progress. 0 goes on; any other value stops the
 * converter. */
typedef int32_t (*QobForeignToRtfCallback)(int32_t count, int32_t percent);
/* Export callback: the host places the next RTF bytes in the transfer
 * buffer and returns their number; 0 at the end, negative on failure. */
typedef int32_t (*QobRtfToForeignCallback)(int32_t flags, int32_t percent);

/* Prepares the converter; `window` is 0 here, `app_name` the host's name. */
typedef void (*QobInitConverter32Fn)(intptr_t window, const char* app_name);
/* Nonzero when the file (its path in `file`) is in the converter's format;
 * the class name may be written into `class_name`. */
typedef int16_t (*QobIsFormatCorrect32Fn)(const ConverterBuffer* file,
                                          ConverterBuffer* class_name);
/* Imports the file into RTF through `callback`; 0 on success. `storage` is
 * null here. */
typedef int16_t (*QobForeignToRtf32Fn)(const ConverterBuffer* file, void* storage,
                                       ConverterBuffer* transfer,
                                       const ConverterBuffer* class_name,
                                       const ConverterBuffer* subset,
                                       QobForeignToRtfCallback callback);
/* Exports RTF pulled through `callback` into the file; 0 on success. */
typedef int16_t (*QobRtfToForeign32Fn)(const ConverterBuffer* file, void* storage,
                                       ConverterBuffer* transfer,
                                       const ConverterBuffer* class_name,
                                       QobRtfToForeignCallback callback);

#ifdef __cplusplus
}
#endif

#endif /* PLATFORM_MODULES_CONVERTERS_H_ */
