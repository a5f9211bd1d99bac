/*
 * Builds interface objects in layers, all in the world that is current at the call. `UiBox`,
 * `UiFill` and `UiSpan` create a placed rectangle under a parent, `AddImage` gives it a face, and
 * the panel and control functions add strips, studs and a caption as children. The decoration is
 * anchored to its parent's edges, so it follows a resize without further code. Children made later
 * lie on top, which makes the order of the calls matter.
 */
#include "scenes/interface_kit.h"

#include "engine/core/world.h"
#include "scenes/control_look.h"

namespace Ormund {

// The cast is unchecked: the object must have been made as an interface object, as
// `createUIObject` does, and not as a plain one.
engine::RectTransform& Rect(engine::GameObject& object) {
  return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject& UiBox(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                          glm::vec2 position, glm::vec2 size) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  engine::RectTransform& rect = Rect(object);
  // Both anchors in one point, so the box keeps `size` whatever its parent measures.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.sizeDelta = size;
  rect.setAnchoredPosition(position);
  return object;
}

engine::GameObject& UiFill(const std::string& name, engine::Transform& parent) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  Rect(object).stretch();
  return object;
}

engine::Image& AddImage(engine::GameObject& object, glm::vec4 color, Pointer pointer) {
  auto& image = object.addComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = pointer == Pointer::Blocks;
  return image;
}

engine::Image& UiImage(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color, Pointer pointer) {
  return AddImage(UiBox(name, parent, anchor, pivot, position, size), color, pointer);
}

engine::Image& UiPanel(const std::string& name, engine::Transform& parent, glm::vec4 color, Pointer pointer) {
  return AddImage(UiFill(name, parent), color, pointer);
}

engine::GameObject& UiSpan(const std::string& name, engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 offsetMin, glm::vec2 offsetMax) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  engine::RectTransform& rect = Rect(object);
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = {0.5f, 0.5f};
  // The size is what the offsets add to the anchored span, and the position is their mean because
  // the pivot is central. Offsets (6, -40) and (-6, -6) along the top edge give a size of (-12,
  // 34) at (0, -23): 12 narrower than the parent and 34 high.
  rect.sizeDelta = offsetMax - offsetMin;
  rect.setAnchoredPosition((offsetMin + offsetMax) * 0.5f);
  return object;
}

namespace {

using Look = PanelLook;

void Strip(const std::string& name, engine::Transform& panel, glm::vec2 anchorMin, glm::vec2 anchorMax,
           glm::vec2 offsetMin, glm::vec2 offsetMax, glm::vec4 colour) {
  // Strips let the pointer through, so decoration does not take a press meant for the panel or
  // button under it.
  AddImage(UiSpan(name, panel, anchorMin, anchorMax, offsetMin, offsetMax), colour, Pointer::PassesThrough);
}

// Four strips `width` wide, `inset` in from the edges, that never overlap:
// the top and bottom ones run the full width, the sides fit between them.
void Ring(const std::string& name, engine::Transform& panel, float inset, float width, glm::vec4 colour) {
  // Offsets grow upwards and to the right, hence the minus signs at the top and right edges. With
  // inset 4 and width 2, the top strip lies 4 to 6 below the edge and the sides stop 6 short of
  // both ends. An overlap would show as darker corners in a translucent colour.
  const float in = inset, out = inset + width;
  Strip(name + " Top", panel, {0, 1}, {1, 1}, {in, -out}, {-in, -in}, colour);
  Strip(name + " Bottom", panel, {0, 0}, {1, 0}, {in, in}, {-in, out}, colour);
  Strip(name + " Left", panel, {0, 0}, {0, 1}, {in, out}, {out, -out}, colour);
  Strip(name + " Right", panel, {1, 0}, {1, 1}, {-out, out}, {-in, -out}, colour);
}

// Only the parts outside the panel are drawn: an opaque panel hides the rest.
void Shadow(engine::Transform& panel, float drop, float alpha) {
  const glm::vec4 shade{0.0f, 0.0f, 0.0f, alpha};
  // This strip reaches `drop` below the panel and so owns the lower right corner. The bottom one
  // ends at the panel's right edge, so the two do not darken each other.
  Strip("Shadow Right", panel, {1, 0}, {1, 1}, {0.0f, -drop}, {drop, -drop}, shade);
  Strip("Shadow Bottom", panel, {0, 0}, {1, 0}, {drop, -drop}, {0.0f, 0.0f}, shade);
}

}  // namespace

engine::Image& Framed(engine::Image& panel, float titleBand) {
  // Replaces whatever colour the panel was made with.
  panel.color = Look::kFill;
  engine::Transform& t = panel.transform();
  // Two overlapping layers: darker near the edge, fading further out.
  Shadow(t, 6.0f, 0.35f);
  Shadow(t, 12.0f, 0.2f);
  if (titleBand > 0.0f) {
    // `titleBand` is measured from the panel's top edge, but the band starts below the frame: 40
    // gives a band 34 high. It has to be more than `kFrame`, or no height is left. The rule is 2
    // high and straddles the band's lower edge.
    Strip("Title Band", t, {0, 1}, {1, 1}, {Look::kFrame, -titleBand}, {-Look::kFrame, -Look::kFrame}, Look::kBand);
    Strip("Title Rule", t, {0, 1}, {1, 1}, {Look::kFrame, -titleBand - 1.0f}, {-Look::kFrame, -titleBand + 1.0f},
          Look::kGiltColour);
  }
  Ring("Rim", t, 0.0f, Look::kRim, Look::kRimColour);
  Ring("Gilt", t, Look::kRim, Look::kGilt, Look::kGiltColour);
  const glm::vec2 stud(Look::kStud);
  // `1 - 2 * corner` points from each corner into the panel. At (0, 0) the centre is (2, 2) and
  // the stud runs from -3 to 7 on both axes, so it sticks out 3 beyond the panel; at (1, 1) the
  // signs turn round.
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
    // Centred on the rim, so a stud caps the corner where the strips meet.
    const glm::vec2 centre = (glm::vec2(1.0f) - 2.0f * corner) * (Look::kRim * 0.5f);
    Strip("Stud", t, corner, corner, centre - stud * 0.5f, centre + stud * 0.5f, Look::kGiltColour);
  }
  return panel;
}

// Inset and width are the same 2 pixels, so the line lies 2 to 4 in from the edge and a thin
// margin of the face shows outside it.
engine::Image& GiltEdge(engine::Image& image) { return Outline(image, Look::kGilt, Look::kGilt, Look::kGiltColour); }

engine::Image& Outline(engine::Image& image, float inset, float width, glm::vec4 colour) {
  Ring("Outline", image.transform(), inset, width, colour);
  return image;
}

engine::Image& UiFramedPanel(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size, Pointer pointer, float titleBand) {
  return Framed(UiImage(name, parent, anchor, pivot, position, size, Look::kFill, pointer), titleBand);
}

engine::Text& UiText(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize, glm::vec4 color,
                     engine::TextAlign align) {
  auto& label = UiBox(name, parent, anchor, pivot, position, size).addComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = align;
  return label;
}

engine::Button& UiButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size, glm::vec4 face, const std::string& caption,
                         float fontSize, glm::vec4 captionColor) {
  engine::Image& image = UiImage(name, parent, anchor, pivot, position, size, face, Pointer::Blocks);
  auto& button = image.gameObject().addComponent<engine::Button>();
  button.targetGraphic = &image;
  // Lighter and darker than the plain tints: on a dark face those hardly show.
  button.highlightedTint = {1.35f, 1.3f, 1.25f, 1.0f};
  button.pressedTint = {0.6f, 0.6f, 0.6f, 1.0f};
  GiltEdge(image);
  auto& look = image.gameObject().addComponent<ControlLook>();
  look.button = button;
  // At this point the only children are the strips `GiltEdge` has just made, so these become the
  // edge that `ControlLook` tints. An image added to the button before this loop would be tinted
  // with them.
  for (engine::Transform* child : image.transform().children())
    if (auto* strip = child->gameObject().getComponent<engine::Image>()) look.edge.emplace_back(*strip);
  // Inside the edge, so that a caption of two lines keeps clear of it.
  const glm::vec2 inside = size - glm::vec2(2.0f * (Look::kFrame + 4.0f));
  // The box leaves 10 free on each side, so a button of 200 by 60 has 180 by 40 for its caption.
  // `ControlLook::start` reads the resting position and colour from this text, so it has to be
  // linked before the look starts.
  look.caption = UiText("Label", image.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, inside, caption,
                        fontSize, captionColor, engine::TextAlign::MiddleCenter);
  return button;
}

}  // namespace Ormund
