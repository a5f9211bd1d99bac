#pragma once
// Builds the interface objects of the scenes. Every rectangle is placed the
// same way: its `pivot` (a point of itself, 0..1) sits on `anchor` (a point of
// its parent, 0..1), moved by `position` in canvas pixels.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "scenes/colour.h"

namespace Ormund {

// Whether an image takes presses or lets them through to what lies behind.
enum class Pointer { Blocks, PassesThrough };

engine::RectTransform& Rect(engine::GameObject& object);

engine::GameObject& UiBox(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                          glm::vec2 position, glm::vec2 size);
// A box that fills its parent.
engine::GameObject& UiFill(const std::string& name, engine::Transform& parent);

engine::Image& AddImage(engine::GameObject& object, glm::vec4 color, Pointer pointer);
engine::Image& UiImage(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color, Pointer pointer);
// A plain image that fills its parent; a blocking one keeps the pointer off what lies behind.
engine::Image& UiPanel(const std::string& name, engine::Transform& parent, glm::vec4 color, Pointer pointer);

// A box that spans its parent from `anchorMin` to `anchorMax`, its corners
// moved by `offsetMin` and `offsetMax` in canvas pixels: it keeps to its
// parent's edges when the parent is resized.
engine::GameObject& UiSpan(const std::string& name, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 offsetMin, glm::vec2 offsetMax);

// The one look every panel shares: opaque lacquer-dark fill, a lacquer rim
// with a gilt line inside it, gilt corner studs, a soft shadow to the lower
// right and, for a titled panel, a lacquer band across the top. Contents
// keep `PanelLook::kPadding` from the panel's edges.
struct PanelLook {
  // The face of a control; a game may tint it with its own lacquer.
  static inline const glm::vec4 kControlFace = Rgb(0x5a2a1c);
  static constexpr float kRim = 4.0f;
  static constexpr float kGilt = 2.0f;
  static constexpr float kFrame = kRim + kGilt;
  static constexpr float kStud = 10.0f;
  static constexpr float kPadding = 16.0f;
  static inline const glm::vec4 kFill = Rgb(0x1b120e);
  static inline const glm::vec4 kRimColour = Rgb(0x4a1a12);
  static inline const glm::vec4 kGiltColour = Rgb(0xc9a25a);
  static inline const glm::vec4 kBand = Rgb(0x3a1610);
};

// Dresses `panel` in the shared look; `titleBand` is how far the band reaches
// down from the top edge (0: none). Made of the panel's own image and a few
// children that follow its size, so a panel moved or resized later keeps it;
// give a panel its contents after this, so they lie on top.
engine::Image& Framed(engine::Image& panel, float titleBand = 0.0f);
// A gilt line just inside an image's edge: the controls laid on framed panels.
engine::Image& GiltEdge(engine::Image& image);
// A line `width` wide, `inset` in from an image's edges, that follows its size.
engine::Image& Outline(engine::Image& image, float inset, float width, glm::vec4 colour);
engine::Image& UiFramedPanel(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size, Pointer pointer, float titleBand = 0.0f);

// The three sizes of text a screen uses (canvas pixels of the wide
// reference): titles, then headings, controls and figures, then body text.
struct TypeScale {
  static constexpr float kDisplay = 64.0f;
  static constexpr float kHeading = 32.0f;
  static constexpr float kBody = 24.0f;
};

// Texts never take presses.
engine::Text& UiText(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color,
                     engine::TextAlign align);

// The one control every screen uses: a lacquer face in a gilt edge with a
// light centred caption, lighter under the pointer, darker with its caption
// sunk while held, faded when it cannot be used (see ControlLook).
engine::Button& UiButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size, glm::vec4 face, const std::string& caption,
                         float fontSize, glm::vec4 captionColor);

}  // namespace Ormund
