/*
 * Keeps named resources in one store shared by the whole program, with a map for each kind, so one
 * path can name both a sprite and a texture. Adding under a taken name replaces the entry. The
 * store shares ownership of sprites, atlases, materials and textures, but holds templates only
 * through Refs.
 */
#include "engine/core/resources.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {
struct Store {
  std::map<std::string, Ref<GameObject>> templates;
  std::map<std::string, SpritePtr> sprites;
  std::map<std::string, SpriteAtlasPtr> atlases;
  std::map<std::string, MaterialPtr> materials;
  std::map<std::string, TexturePtr> textures;
  std::map<std::string, std::string> texts;
};
// Built on first use, so resources can be registered even during static initialization.
Store& store() {
  static Store s;
  return s;
}
template <class Map>
typename Map::mapped_type lookup(const Map& map, const std::string& key) {
  // Uses find rather than the index operator, so that a miss adds no empty entry.
  auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

SpritePtr SpriteAtlas::getSprite(const std::string& spriteName) const {
  auto it = sprites.find(spriteName);
  return it == sprites.end() ? nullptr : it->second;
}

void Resources::addTemplate(const std::string& path, GameObject& t) { store().templates[path] = Ref<GameObject>(t); }
Ref<GameObject> Resources::loadTemplate(const std::string& path) { return lookup(store().templates, path); }
void Resources::addSprite(const std::string& path, SpritePtr s) { store().sprites[path] = std::move(s); }
SpritePtr Resources::loadSprite(const std::string& path) { return lookup(store().sprites, path); }
void Resources::addAtlas(const std::string& name, SpriteAtlasPtr a) { store().atlases[name] = std::move(a); }
SpriteAtlasPtr Resources::loadAtlas(const std::string& name) { return lookup(store().atlases, name); }
void Resources::addMaterial(const std::string& path, MaterialPtr m) { store().materials[path] = std::move(m); }
MaterialPtr Resources::loadMaterial(const std::string& path) { return lookup(store().materials, path); }
void Resources::addTexture(const std::string& path, TexturePtr t) { store().textures[path] = std::move(t); }
TexturePtr Resources::loadTexture(const std::string& path) { return lookup(store().textures, path); }
void Resources::addText(const std::string& path, std::string text) { store().texts[path] = std::move(text); }
// The pointer leads into the map: adding other paths leaves it valid, adding the same path changes
// the text behind it, and clear() ends it.
const std::string* Resources::loadText(const std::string& path) {
  auto it = store().texts.find(path);
  return it == store().texts.end() ? nullptr : &it->second;
}

void Resources::unloadUnused() {
  // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
  for (auto it = store().templates.begin(); it != store().templates.end();)
    it = it->second ? std::next(it) : store().templates.erase(it);
}

// Resources that callers still share outlive this.
void Resources::clear() { store() = Store{}; }

}  // namespace engine
