// A picture filling its rectangle, tinted by its colour; without a picture, a plain coloured panel.
#pragma once

#include "engine/core/AssetRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  // Scene-set: the material naming the picture's texture, in the data folder; none draws the
  // colour alone.
  AssetRef<MaterialAsset> sprite;

  // Shows another picture (the illustrated panels swap backgrounds this way).
  void SetSprite(AssetRef<MaterialAsset> picture) { sprite = std::move(picture); }
};

}  // namespace engine
