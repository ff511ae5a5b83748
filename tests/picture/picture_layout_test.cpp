// The layout of model pictures: true scale, axis steps, and readable sizes
// for narrow and very wide cross-sections.
#include <gtest/gtest.h>

#include "picture/picture_axes.h"
#include "picture/picture_frame.h"

TEST(PictureFrameTest, TrueScaleAndReadableSizesForNarrowAndWideSections) {
  struct TCase {
    const char* name;
    TModelExtent extent;
  };
  const TCase cases[] = {
      {"100 m dike", {0, 100, -15, 6}},
      {"2 km section", {-1000, 1000, -25, 8}},
      {"2 km of flat polder", {0, 2000, -4, 1}},
      {"narrow deep column", {0, 5, -60, 2}},
      {"a point", {3, 3, 1, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TPictureFrame frame(c.extent);
    const TModelExtent& shown = frame.Shown();
    // One metre across is as long as one metre up.
    EXPECT_NEAR(frame.PlotWidth() / (shown.Right - shown.Left),
                frame.PlotHeight() / (shown.Top - shown.Bottom), 1e-9);
    EXPECT_LE(shown.Left, c.extent.Left);
    EXPECT_GE(shown.Right, c.extent.Right);
    EXPECT_LE(shown.Bottom, c.extent.Bottom);
    EXPECT_GE(shown.Top, c.extent.Top);
    // A layer of a metre stays visible; the picture stays within what a
    // viewer and a renderer handle.
    EXPECT_GE(frame.Scale(), 4.0);
    EXPECT_LE(frame.PlotWidth(), TPictureFrame::LargestWidth + 100);
    EXPECT_LE(frame.PlotHeight(), TPictureFrame::LargestHeight + 100);
    EXPECT_GE(frame.CanvasWidth(), TPictureFrame::SmallestCanvasWidth);
  }
}

TEST(PictureFrameTest, AWideSectionGrowsWideInsteadOfFlat) {
  const TPictureFrame dike({0, 100, -15, 6});
  const TPictureFrame wide({-1000, 1000, -25, 8});
  EXPECT_GE(wide.PlotHeight(), TPictureFrame::SmallestHeight);
  EXPECT_GT(wide.PlotWidth(), 10 * TPictureFrame::PreferredWidth);
  // A dike fits on a screen.
  EXPECT_LE(dike.PlotWidth(), 1.5 * TPictureFrame::PreferredWidth);
}

TEST(TickStepTest, RoundStepsAtLeastTheAskedDistanceApart) {
  struct TCase {
    double pixelsPerMetre, minimumPixels, step;
  };
  const TCase cases[] = {{10, 70, 10},   {16, 70, 5}, {0.6, 70, 200},
                         {100, 36, 0.5}, {12, 36, 5}, {36, 36, 1}};
  for (const TCase& c : cases)
    EXPECT_DOUBLE_EQ(TickStep(c.pixelsPerMetre, c.minimumPixels), c.step)
        << c.pixelsPerMetre << " px/m, " << c.minimumPixels << " px";
}
