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
    const DatumShift original(row.from, row.to);
    ASSERT_EQ(original.trouble(), "");
    // A thread's copy shifts as the original would.
    const std::unique_ptr<const DatumShift> copy = original.copy();
    ASSERT_EQ(copy->trouble(), "");
    EXPECT_NE(copy->identity(), original.identity());
    for (const DatumShift* shift : {&original, copy.get()}) {
      double lat = row.lat, lon = row.lon;
      ASSERT_TRUE(shift->shift(lat, lon));
      EXPECT_NEAR(lat, row.shifted[0], 1e-9);
      EXPECT_NEAR(lon, row.shifted[1], 1e-9);
      // PROJ inverts its Helmert shifts to within a millimetre (1e-8 degree).
      ASSERT_TRUE(shift->shift(lat, lon, true));
      EXPECT_NEAR(lat, row.lat, 1e-8);
      EXPECT_NEAR(lon, row.lon, 1e-8);
    }
  }
}

// PROJ's own computations raise flags our fault checks would take for a
// fault of the line; they are put aside, and flags raised before are kept.
TEST(DatumShift, LeavesTheExceptionFlagsAsTheyWere) {
  const DatumShift shift(Datum::wgs84, Datum::ed50);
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

TEST(DatumShift, APointPROJCannotShiftIsSaid) {
  const DatumShift shift(Datum::roma40, Datum::ed50);  // two steps, through WGS84
  ASSERT_EQ(shift.trouble(), "");
  double lat = 95, lon = 12;
  EXPECT_FALSE(shift.shift(lat, lon));
  EXPECT_EQ(lat, 95);  // left as it was
}

// Without PROJ's database the shift cannot be made, and says what to install
// in one message of ours (PROJ itself writes nothing on standard error).
TEST(DatumShift, WithoutItsDatabaseSaysWhy) {
  for (const char* name : {"PROJ_DATA", "PROJ_LIB"}) setenv(name, "/nonexistent", 1);
  testing::internal::CaptureStderr();
  const DatumShift shift(Datum::wgs84, Datum::roma40);
  const std::string said = testing::internal::GetCapturedStderr();
  for (const char* name : {"PROJ_DATA", "PROJ_LIB"}) unsetenv(name);
  EXPECT_EQ(shift.trouble(),
            "PROJ's database proj.db cannot be found: install the Debian package proj-data (or "
            "set PROJ_DATA to the folder that holds proj.db)");
  EXPECT_EQ(said, "");
  double lat = 41.9, lon = 12.5;
  EXPECT_FALSE(shift.shift(lat, lon));
  EXPECT_EQ(shift.copy()->trouble(), shift.trouble());
}

}  // namespace
}  // namespace geodesy
