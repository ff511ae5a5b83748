#include "geometry/address_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// Random inserts, overwrites and erases against std::map: erasing from the
// middle of a run of collisions must leave every other key findable, also
// across growth and when runs wrap round the end of the table.
TEST(AddressTable, AgreesWithMapUnderInsertsAndErases) {
  std::vector<double> objects(3000);
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, objects.size() - 1);
  for (int seed = 0; seed < 3; ++seed) {
    TAddressTable<int> table;
    std::map<const void*, int> expected;
    for (int step = 0; step < 20000; ++step) {
      const void* key = &objects[pick(random)];
      if (random() % 3 == 0) {
        table.Erase(key);
        expected.erase(key);
      } else {
        table.Insert(key, step);
        expected[key] = step;
      }
    }
    ASSERT_EQ(table.Size(), expected.size());
    for (const double& object : objects) {
      auto found = expected.find(&object);
      const int* value = table.Find(&object);
      if (found == expected.end()) {
        EXPECT_EQ(value, nullptr);
      } else {
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, found->second);
      }
    }
  }
}

TEST(AddressTable, ClearEmptiesAndNullIsNoKey) {
  int a = 0, b = 0;
  TAddressSet set;
  EXPECT_FALSE(set.Contains(&a));
  set.Insert(&a);
  set.Insert(&a);
  set.Insert(nullptr);
  EXPECT_EQ(set.Size(), 1u);
  EXPECT_FALSE(set.Contains(nullptr));
  set.Erase(&b);
  EXPECT_TRUE(set.Contains(&a));
  set.Clear();
  EXPECT_EQ(set.Size(), 0u);
  EXPECT_FALSE(set.Contains(&a));
  set.Insert(&b);
  EXPECT_TRUE(set.Contains(&b));
}

}  // namespace
