#pragma once
// Named resources that scenes register and game code looks up by path:
// templates, sprites, sprite atlases, materials, textures and XML texts.
// A lookup of a name that was never registered returns none.
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/platform/render_list.h"

namespace engine {

class GameObject;

using SpritePtr = std::shared_ptr<Sprite>;

struct SpriteAtlas {
  std::string name;
  std::map<std::string, SpritePtr> sprites;
  SpritePtr getSprite(const std::string& spriteName) const;
};
using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

struct Material {
  std::string name;
  glm::vec4 color{1.0f};
  bool unlit = false;
  float rim = 0.0f;  // how much of the camera's rim light it takes: figures that must read against the table
  Surface surface = Surface::Plain;
};
using MaterialPtr = std::shared_ptr<Material>;

// A texture is pixel data like a sprite; kept apart because code asks for them apart.
using TexturePtr = std::shared_ptr<Sprite>;

class Resources {
 public:
  static void addTemplate(const std::string& path, GameObject& templateObject);
  static Ref<GameObject> loadTemplate(const std::string& path);

  static void addSprite(const std::string& path, SpritePtr sprite);
  static SpritePtr loadSprite(const std::string& path);
  static void addAtlas(const std::string& name, SpriteAtlasPtr atlas);
  static SpriteAtlasPtr loadAtlas(const std::string& name);
  static void addMaterial(const std::string& path, MaterialPtr material);
  static MaterialPtr loadMaterial(const std::string& path);
  static void addTexture(const std::string& path, TexturePtr texture);
  static TexturePtr loadTexture(const std::string& path);
  static void addText(const std::string& path, std::string text);
  static const std::string* loadText(const std::string& path);

  // Drops whatever nothing else holds; the engine's "unload unused assets".
  static void unloadUnused();
  static void clear();
};

}  // namespace engine
