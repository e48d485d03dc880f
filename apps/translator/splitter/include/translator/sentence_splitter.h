// Cutting a document into translation items, one per sentence.
//
// The text is the source pane's RTF (it begins with "{\rtf") or plain text.
// Each item gets the bytes between the previous sentence and its own (the
// raw part: markup, punctuation, white space) and the sentence; sentences
// keep the character-formatting control words (b, i0, ulnone, plain, f1,
// fs20, cf2, ...) and the text symbols "\~", "\-", "\_", while every other
// control word and group ends a sentence and stays in a raw part. The last
// item of a text normally holds the closing markup and an empty sentence.
// The user's not-translate brackets stay balanced within each sentence: a
// sentence that ends inside "[...]" receives a "]", the next one a "[", and
// the document's own "]" then leaves the raw part once.
//
// Joining every item's raw part and sentence gives back the text with its
// "\'hh" escapes decoded, except for those brackets and for line breaks
// inside a sentence (one space in plain text; in RTF, where they are not
// text, nothing). A quoted or bracketed unit's quotes or brackets stay in the
// raw parts around it. Nothing limits a sentence's length; cost is linear in
// the text. One split runs on one thread; splits on separate threads share
// no state.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string_view>
#include <vector>

#include "platform/ui/catalogue.h"
#include "translator/item.h"
#include "translator/status_sink.h"

namespace translator {

// The wizard's item list: the items in document order, owned.
using ItemList = std::vector<std::unique_ptr<CItem>>;

// The string of the status text sent when a split begins.
inline constexpr uint32_t kSplittingTextId = 103;

struct SplitOptions {
  // Receives kText (string kSplittingTextId), kRange (the text's length),
  // kPos (the bytes split so far, after each sentence) and kEnd; may be null.
  IStatusSink* status = nullptr;
  // The program's strings for the status text; none gives an empty text.
  const platform::ui::Catalogue* strings = nullptr;
  // Escape: tested before each sentence; a stop keeps the items made so far.
  std::stop_token stop;
  // Receives the messages about a group that opens without a control word
  // (the split goes on); standard error when empty.
  std::function<void(std::string_view)> log;
};

// Splits `text` (up to its first NUL, if any) and appends one item per
// sentence to `items`, with the character positions of each sentence in the
// plain text (counted from the first item appended). Runs the message pump
// after each sentence. An empty text gives no items. Out of memory ends the
// split like a stop.
void SplitTextIntoItems(std::string_view text, ItemList& items, const SplitOptions& options = {});

}  // namespace translator
