// The namespaces of a parsed part as the converter names them.
//
// The model names elements and attributes by qualified names ("w:p",
// "a:latin", "Relationship"). A producer may bind WordprocessingML to any
// prefix ("ns0:"), or make it the default namespace, and may bind "w" to
// something else entirely; the names are only meaningful through their
// namespace URIs. NormalizeNames rewrites the namespace declarations of a
// parsed tree so that its prefixes are the converter's own, which keeps
// every comparison of the model a plain comparison of qualified names.
#pragma once

#include <libxml/tree.h>

namespace papyrin {

// Over the whole tree, in one pass:
// - each mc:AlternateContent keeps one branch, the first mc:Choice whose
//   Requires names only namespaces the converter knows, else the first
//   mc:Fallback, else none; the others are removed, so content offered in
//   two forms is read once;
// - every declaration of a known namespace takes the converter's prefix for
//   it (none for the package namespaces of content types and
//   relationships); a declaration that binds one of those prefixes to
//   another namespace gets a prefix no name of the converter has.
void NormalizeNames(xmlDoc* doc);

}  // namespace papyrin
