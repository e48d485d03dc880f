// Translation of drawings and publications shape by shape: the drawing
// host's and the publication host's translate commands and their walks.
//
// Each shape's text is one unit sent whole to the engine. What the user
// selected decides what is translated: the shape being edited, the
// selected shapes, text or cells, or with nothing selected every shape of
// every page; groups are entered to any depth.
//
// The drawing host's failures end its command (AutomationError for the
// routing to report); the publication host's walk passes over every shape,
// cell or step that fails and goes on.
#pragma once

#include <cstdint>
#include <string>

#include "office_hosts/publisher.h"
#include "office_hosts/visio.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// --- The drawing host ------------------------------------------------------

void TranslateVisioDocument(IUnknown* visio);
// The direction chosen for a sample of what would be translated; -1 after
// telling the user.
int32_t DetectVisioLanguage(IUnknown* visio);
// The progress count: 1 while a text is edited, else the selected shapes,
// else every page's top-level shapes.
int32_t CountVisioShapes(IUnknown* visio);
// Translates a page or shape's text, and a group's own text and then its
// members; the other types hold no text.
void TranslateVisioShape(office_hosts::IVisShape& shape);
// A shape's text for the sample; a group's own text and its members'
// texts, each after a blank.
std::string GetVisioShapeText(office_hosts::IVisShape& shape);

// --- The publication host --------------------------------------------------

void TranslatePublisherDocument(IUnknown* publisher);
int32_t DetectPublisherLanguage(IUnknown* publisher);
// The progress count by the selection: its shapes, 1 for a text, its
// cells, the selected group's items, else every page's shapes.
int32_t CountPublisherUnits(IUnknown* publisher);
// Translates a text frame's text, a group's items, a picture's alternative
// text, a WordArt's text or a table's cells; a part that fails is passed
// over.
void TranslatePublisherShape(office_hosts::IPubShape& shape);
std::string GetPublisherShapeText(office_hosts::IPubShape& shape);

}  // namespace vlmtrd
