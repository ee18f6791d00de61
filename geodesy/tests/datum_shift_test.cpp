// Datum shifts by PROJ's library: the digits of cs2cs for the same
// transformation, the way back, and PROJ's arithmetic kept apart from ours.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <memory>
#include <string>

#include "geodesy/datum_shift.h"

namespace geodesy {
namespace {

TEST(DatumShift, ShiftsAsCs2csAndBack) {
  struct Row {
    Datum from, to;
    double lat, lon;        // Roma
    double shifted[2];      // cs2cs -f %.10f EPSG:4326 EPSG:4265 (or 4230)
  } rows[] = {
      {Datum::wgs84, Datum::roma40, 41.9028, 12.4964, {41.9021565200, 12.4965863500}},
      {Datum::wgs84, Datum::ed50, 41.9028, 12.4964, {41.9037900484, 12.4973261840}},
      {Datum::etrf2000, Datum::roma40, 41.9028, 12.4964, {41.9021565200, 12.4965863500}},
  };
  for (const Row& row : rows) {
    const auto original = DatumShift::make(row.from, row.to);
    ASSERT_TRUE(original) << original.refusal().reason();
    // A thread's copy shifts as the original would.
    const auto copy = (*original)->copy();
    ASSERT_TRUE(copy) << copy.refusal().reason();
    for (const DatumShift* shift : {original->get(), copy->get()}) {
      double lat = row.lat, lon = row.lon;
      ASSERT_EQ(shift->shift(lat, lon).reason(), "");
      EXPECT_NEAR(lat, row.shifted[0], 1e-9);
      EXPECT_NEAR(lon, row.shifted[1], 1e-9);
      // PROJ inverts its Helmert shifts to within a millimetre (1e-8 degree).
      ASSERT_EQ(shift->shift(lat, lon, true).reason(), "");
      EXPECT_NEAR(lat, row.lat, 1e-8);
      EXPECT_NEAR(lon, row.lon, 1e-8);
    }
  }
}

// PROJ's own computations raise flags our fault checks would take for a
// fault of the line; they are put aside, and flags raised before are kept.
TEST(DatumShift, LeavesTheExceptionFlagsAsTheyWere) {
  const auto made = DatumShift::make(Datum::wgs84, Datum::ed50);
  ASSERT_TRUE(made);
  const DatumShift& shift = **made;
  std::feclearexcept(FE_ALL_EXCEPT);
  for (double lat : {41.9028, 0.0, -89.9, 90.0, 1e-310}) {
    double lon = 12.4964;
    shift.shift(lat, lon);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0) << lat;
  }
  std::feraiseexcept(FE_OVERFLOW);
  double lat = 41.9028, lon = 12.4964;
  shift.shift(lat, lon);
  EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

// Between two datums neither of which is WGS84 the point is shifted to it
// and on from there on the ellipsoid, the height the first step gave left
// out: the very digits of the two shifts made one after the other.
TEST(DatumShift, TwoStepsShiftAsEachInTurn) {
  const auto both = DatumShift::make(Datum::roma40, Datum::ed50);
  const auto first = DatumShift::make(Datum::roma40, Datum::wgs84);
  const auto second = DatumShift::make(Datum::wgs84, Datum::ed50);
  ASSERT_TRUE(both && first && second);
  for (const bool back : {false, true}) {
    double lat = 45.0703, lon = 7.6869, stepLat = lat, stepLon = lon;  // Torino
    ASSERT_EQ((*both)->shift(lat, lon, back).reason(), "");
    const DatumShift& one = back ? **second : **first;
    const DatumShift& two = back ? **first : **second;
    ASSERT_EQ(one.shift(stepLat, stepLon, back).reason(), "");
    ASSERT_EQ(two.shift(stepLat, stepLon, back).reason(), "");
    EXPECT_EQ(lat, stepLat) << back;
    EXPECT_EQ(lon, stepLon) << back;
  }
}

TEST(DatumShift, APointPROJCannotShiftIsSaid) {
  const auto shift = DatumShift::make(Datum::roma40, Datum::ed50);  // two steps, through WGS84
  ASSERT_TRUE(shift);
  double lat = 95, lon = 12;
  EXPECT_EQ((*shift)->shift(lat, lon).reason(), "PROJ cannot shift this point to the other datum");
  EXPECT_EQ(lat, 95);  // left as it was
}

// Without PROJ's database the shift cannot be made, and says what to install
// in one message of ours (PROJ itself writes nothing on standard error).
TEST(DatumShift, WithoutItsDatabaseSaysWhy) {
  for (const char* name : {"PROJ_DATA", "PROJ_LIB"}) setenv(name, "/nonexistent", 1);
  testing::internal::CaptureStderr();
  const auto shift = DatumShift::make(Datum::wgs84, Datum::roma40);
  const std::string said = testing::internal::GetCapturedStderr();
  for (const char* name : {"PROJ_DATA", "PROJ_LIB"}) unsetenv(name);
  EXPECT_FALSE(shift);
  EXPECT_EQ(shift.refusal().reason(),
            "PROJ's database proj.db cannot be found: install the Debian package proj-data (or "
            "set PROJ_DATA to the folder that holds proj.db)");
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace geodesy
