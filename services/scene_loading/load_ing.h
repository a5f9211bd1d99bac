#pragma once
// The loading screen: counts a bar and a text up to 100, one step a frame,
// before the loaded scene may replace it.
#include <string>

#include "engine/automation/state_source.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class LoadIng : public engine::Component, public engine::StateSource {
  ENGINE_COMPONENT(LoadIng)
 public:
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Text> m_PassageText;  // may be none: then only the bar moves

  void start() override;
  // value from 0 to 100.
  void SetLoading(float value);
  void visitRefs(engine::RefVisitor& v) override { v(m_slider)(m_PassageText); }
  // Automation sees the count as "progress", 0 to 100.
  void writeState(nlohmann::json& state) const override;

 private:
  engine::Routine StartLoadingSecne(std::string sceneName);
};

}  // namespace Ormund
