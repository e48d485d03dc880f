// The two outside libraries a language binds while it lives: conjugation
// (Verbforge) and word reduction (Stemora).
//
// A CLanguageData built with a LibraryBinding hands the binding's data path
// (else its registry path) to both libraries, opens its language in both and
// takes a conjugation user handle; it releases what it opened when it is
// destroyed. Data objects built without a binding (the data builder, dynamic
// creation while loading an archive) touch neither library.
//
// Verbforge() is the conjugation library linked into this program. Stemora()
// is the word reduction library, loaded on first use through the module
// locator (platform/modules/locator.h): the copy already loaded, else the
// installation's folders, else the folder of the file that holds the engine
// (libqob.so, or a program built with the engine inside); never the current
// folder, QOB_MODULE_PATH or the dynamic loader's search. When it cannot be
// loaded its Open answers kUnavailable, the other calls do nothing, and
// every language bound to it fails to load.
//
// The library objects live for the whole process and are never destroyed,
// so a language released during process exit still finds them. Thread
// safety is the libraries' own: the engine calls them from one thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/modules/modules.h"
#include "qob/langdata/api.h"

namespace qob {

class QOB_LANGDATA_API ConjugationLibrary {
 public:
  virtual ~ConjugationLibrary();
  // Where the library finds its data: a folder, or a registry key path
  // whose value QobRootDir names the folder.
  virtual void SetDataPath(const std::string& folder) = 0;
  virtual void SetRegPath(const std::string& key_path) = 0;
  // 1 when the language (its number as decimal text) is open afterwards,
  // else 0. Every successful Open is matched by one Close.
  virtual int Open(const std::string& language) = 0;
  virtual void Close(const std::string& language) = 0;
  // A user handle, 0 on failure; closed with CloseUser.
  virtual intptr_t OpenUser() = 0;
  virtual void CloseUser(intptr_t user) = 0;
  // The form asked for; null when the library gives none. The text belongs
  // to the library until the next call on `user`.
  virtual const char* ConjugateVerb(intptr_t user, const std::string& language,
                                    const std::string& infinitive, int mood, int time, int person,
                                    int number, int negation, int feature) = 0;
  virtual const char* DeclineNoun(intptr_t user, const std::string& language,
                                  const std::string& word, int gender, int number,
                                  int grammatical_case) = 0;
  virtual const char* DeclineAdjective(intptr_t user, const std::string& language,
                                       const std::string& word, int gender, int number,
                                       int grammatical_case, int kind) = 0;
  virtual const char* ConcordWords(intptr_t user, const std::string& language,
                                   const std::string& word, int gender, int number, int degree) = 0;
};

class QOB_LANGDATA_API WordReductionLibrary {
 public:
  // Open's answer when the library itself is not there.
  static constexpr int kUnavailable = -1;

  virtual ~WordReductionLibrary();
  virtual void SetDataPath(const std::string& folder) = 0;
  virtual void SetRegPath(const std::string& key_path) = 0;
  // 1 when the language slot is open, 0 when it cannot be opened,
  // kUnavailable without the library.
  virtual int Open(const std::string& language) = 0;
  virtual void Close(const std::string& language) = 0;
};

// The libraries a language binds and where they find their data. The
// library pointers are borrowed and may be null (that library is not bound).
struct LibraryBinding {
  std::string data_path;  // handed to both libraries when not empty
  std::string reg_path;   // else this, when not empty
  ConjugationLibrary* conjugation = nullptr;
  WordReductionLibrary* word_reduction = nullptr;
};

// The word reduction library's file as the engine finds it (see above);
// unloaded when it is not found.
QOB_LANGDATA_API platform::modules::Module LoadStemoraModule();

// The conjugation library linked into the program.
QOB_LANGDATA_API ConjugationLibrary& Verbforge();
// The word reduction library, loaded by name ("Stemora") on first use.
QOB_LANGDATA_API WordReductionLibrary& Stemora();

}  // namespace qob
