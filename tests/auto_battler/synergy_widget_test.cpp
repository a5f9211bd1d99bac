/*
 * Tests a synergy widget by itself: the bubbles built for a synergy's size, the lighting and
 * unlighting of outlines and centres, and the tooltip shown under the pointer. Each test
 * instantiates the prefab and passes it a synergy through Setup before using it.
 */
#include "tests/auto_battler/units_fixture.h"

namespace units_testing {
namespace {

class SynergyWidgetTest : public UnitsTest {
 protected:
  SynergyWidget& widgetOfSize(int size) {
    auto synergy = std::make_shared<Synergy>();
    synergy->name = "Orc";
    // The alpha of 0.3 is neither the lit value 1 nor the unlit value 0, so the checks show that
    // the widget takes the colour from the synergy but sets the alpha itself.
    synergy->color = {1.0f, 0.5f, 0.0f, 0.3f};
    synergy->totalSynergySize = size;
    engine::GameObject& w = engine::instantiate(*ui_->SynergyWidgetPrefab());
    SynergyWidget& widget = *w.getComponent<SynergyWidget>();
    widget.Setup(synergy);
    return widget;
  }
  static float side(const engine::Ref<engine::Image>& part) { return part->rectTransform()->size().x; }
};

TEST_F(SynergyWidgetTest, BubbleSizesFollowTheSynergySizeAndStartUnlit) {
  struct Case {
    int size;
    float outline, inner;
  };
  // Bubbles shrink as the size grows, and the inner part stays 2.5 smaller than the outline: 15
  // and 12.5, 10 and 7.5, 7.5 and 5.
  for (Case c : {Case{1, 15.0f, 12.5f}, Case{4, 10.0f, 7.5f}, Case{6, 7.5f, 5.0f}}) {
    SynergyWidget& widget = widgetOfSize(c.size);
    ASSERT_EQ(widget.Outlines().size(), static_cast<std::size_t>(c.size));
    EXPECT_EQ(widget.Grid()->cellSize, glm::vec2(c.outline));
    for (std::size_t i = 0; i < widget.Outlines().size(); ++i) {
      EXPECT_FLOAT_EQ(side(widget.Outlines()[i]), c.outline);
      EXPECT_FLOAT_EQ(side(widget.Centers()[i]), c.inner);
      EXPECT_EQ(widget.Outlines()[i]->color, glm::vec4(1.0f, 0.5f, 0.0f, 0.0f));
      EXPECT_EQ(widget.Centers()[i]->color.a, 0.0f);
    }
    // The cast yields null if the outline's first child has no RectTransform, and the fatal check
    // stops the test before it is used.
    const auto ring = dynamic_cast<engine::RectTransform*>(widget.Outlines()[0]->transform().child(0));
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->size().x, c.inner);
  }
}

// More kinds of unit than bubbles: the bubbles stay lit until fewer kinds
// than bubbles are left, and every kind that came can leave again.
TEST_F(SynergyWidgetTest, LightingCountsPastTheBubblesAndUnlightingStopsAtZero) {
  SynergyWidget& widget = widgetOfSize(2);
  // Three additions on two bubbles leave the count at 3. The first removal makes it 2, so both
  // stay lit; the second makes it 1, and the bubble at index 1 goes dark.
  for (int i = 0; i < 3; ++i) widget.AddOutline();
  EXPECT_EQ(widget.CurrentOutlineIteration(), 3);
  EXPECT_EQ(widget.Outlines()[1]->color, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
  widget.RemoveOutline();
  EXPECT_EQ(widget.Outlines()[1]->color.a, 1.0f);
  widget.RemoveOutline();
  EXPECT_EQ(widget.Outlines()[1]->color.a, 0.0f);
  EXPECT_EQ(widget.Outlines()[0]->color.a, 1.0f);

  // No centre was ever filled here, so the count must stay at 0 and the call must be logged.
  widget.RemoveCenterFill();
  EXPECT_EQ(widget.CurrentCenterIteration(), 0);
  EXPECT_TRUE(log_.contains(
      "You called for a center decrement when the current iteration was already 0 (meaning you had no centers "
      "filled)."));
}

TEST_F(SynergyWidgetTest, PointingAtTheWidgetOpensTheTooltip) {
  SynergyWidget& widget = widgetOfSize(2);
  EXPECT_TRUE(widget.handlesPointer());
  widget.onPointerEnter({});
  EXPECT_EQ(ui_->TooltipName()->text, "Orc");
  EXPECT_TRUE(ui_->TooltipPanelDesktop().isActive);
  widget.onPointerExit({});
  EXPECT_FALSE(ui_->TooltipPanelDesktop().isActive);
}

}  // namespace
}  // namespace units_testing
