// The mesh library: models added by name are built by their builder, primitives keep their names,
// and what cannot be a model is refused with a log line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"

namespace {

using engine::MeshData;
using engine::MeshLibrary;
using testing::ElementsAre;

// Slab and Pillar differ in the one size each test reads, 4 wide against 6 high, so the bounds of
// a built mesh tell which builder made it.
MeshData Slab() {
  engine::MeshBuilder b;
  b.AddBox({4, 1, 1});
  return b.Build();
}

MeshData Pillar() {
  engine::MeshBuilder b;
  b.AddBox({1, 6, 1});
  return b.Build();
}

TEST(MeshLibraryTest, AnAddedModelIsBuiltByItsBuilderAndAddingItAgainReplacesIt) {
  MeshLibrary library;
  EXPECT_FALSE(library.BuildMesh("Slab").has_value()) << "an empty library knows primitives only";
  library.Add("Slab", Slab);
  ASSERT_TRUE(library.BuildMesh("Slab").has_value());
  EXPECT_NEAR(library.BuildMesh("Slab")->bounds.Size().x, 4, 1e-5f);
  library.Add("Slab", Pillar);
  // A height of 6 can only come from Pillar, since the slab is 1 high.
  EXPECT_NEAR(library.BuildMesh("Slab")->bounds.Size().y, 6, 1e-5f);
  EXPECT_NEAR(library.BuildMesh("Box")->bounds.Size().x, 1, 1e-5f);
  const std::vector<std::string_view> names = library.Names();
  // One model and eight primitives make nine, so the second Add took over the first entry instead
  // of listing the name twice.
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names.front(), "Slab") << "models first, then the primitives";
  EXPECT_EQ(names[1], "Box");
}

TEST(MeshLibraryTest, APrimitivesNameAnEmptyNameOrNoBuilderIsRefusedWithALogLine) {
  MeshLibrary library;
  engine::Log::Clear();
  library.Add("Box", Slab);
  library.Add("", Slab);
  library.Add("Nothing", nullptr);
  // One line for each of the three refused calls. The count is exact only because the log was
  // cleared after the library was made.
  EXPECT_EQ(engine::Log::Texts().size(), 3u);
  EXPECT_NEAR(library.BuildMesh("Box")->bounds.Size().x, 1, 1e-5f) << "the primitive stays";
  EXPECT_FALSE(library.BuildMesh("Nothing").has_value());
  EXPECT_EQ(library.Names().size(), 8u);
}

}  // namespace
