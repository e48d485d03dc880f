// DOCX packages for the converter tests, zipped from inline XML parts.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "context.h"
#include "package.h"

#include "xml.h"
#include "zip_writer.h"

namespace papyrin::testing {

// The namespace declarations of the WordprocessingML parts.
extern const char* const kWordNamespaces;

// A w:document holding `body` inside w:body.
std::string DocumentXml(const std::string& body);
// A w:styles part holding `styles`.
std::string StylesXml(const std::string& styles);
// A theme part whose major and minor latin typefaces are given.
std::string ThemeXml(const std::string& major, const std::string& minor);
// A w:numbering part holding `numbering`.
std::string NumberingXml(const std::string& numbering);
// A w:fonts part holding `fonts`.
std::string FontTableXml(const std::string& fonts);

// The parts of a package by entry name, zipped in name order. Minimal()
// holds content types, the package and document relationships (styles,
// theme, numbering, font table, settings targets), the document and an empty
// styles part; the parts that relationships name need not exist.
class DocxBuilder {
 public:
  static DocxBuilder Minimal(const std::string& body = "<w:p/>");

  DocxBuilder& Set(const std::string& name, std::string data);
  DocxBuilder& Remove(const std::string& name);
  // The document relationships with one extra line per relationship given
  // as (type suffix, target), in place of the defaults.
  DocxBuilder& Relationships(const std::map<std::string, std::string>& targets);

  std::string Zip() const;
  std::map<std::string, std::string> parts;
};

// Converts package bytes; returns the status and fills `rtf` (empty for no
// record) and `reason`.
int ConvertBytes(const std::string& zip, std::string& rtf, std::string* reason = nullptr);

// The body part of a converted document: what follows the header's
// "\pard " CR LF, without the final "}" CR LF.
std::string BodyOf(const std::string& rtf);

// The body RTF of a document with `body` and `styles` (the conversion
// expected to succeed).
std::string ConvertBody(const std::string& body, const std::string& styles = "");

// Parses an XML fragment whose root tag gets the WordprocessingML
// namespace declarations; returns the root element (asserting success).
const XmlNode* LoadFragment(XmlDocument& doc, const std::string& xml);

// A conversion context over a package zipped from a builder, with its
// document relationships loaded, for testing readers on their own.
class PackageContext {
 public:
  explicit PackageContext(const DocxBuilder& builder);
  CDocxContext& ctx() { return *ctx_; }

 private:
  std::unique_ptr<ZipPackage> zip_;
  XmlDocument main_, rels_;
  std::unique_ptr<CDocxContext> ctx_;
};

// Walks the fragment `xml` with `object` in `ctx`; returns the walk's result
// and appends what it wrote to `out`.
bool WalkFragment(CDocxObject& object, const std::string& xml, CDocxContext& ctx,
                  std::string* out = nullptr);

// The words an object writes.
std::string Written(const CDocxObject& object, CDocxContext& ctx);

// Writes bytes to a new file in a private temporary folder; the folder is
// removed by the destructor.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes, const std::string& name = "doc.docx");
  ~TempFile();
  const std::string& path() const { return path_; }

 private:
  std::string folder_, path_;
};

// A paragraph holding `inner`, with paragraph properties `ppr` if any.
inline std::string P(const std::string& inner, const std::string& ppr = "") {
  return "<w:p>" + (ppr.empty() ? "" : "<w:pPr>" + ppr + "</w:pPr>") + inner + "</w:p>";
}

// A run of `text` (spaces kept), with run properties `rpr` if any.
inline std::string R(const std::string& text, const std::string& rpr = "") {
  return "<w:r>" + (rpr.empty() ? "" : "<w:rPr>" + rpr + "</w:rPr>") + "<w:t xml:space=\"preserve\">" +
         text + "</w:t></w:r>";
}

}  // namespace papyrin::testing
