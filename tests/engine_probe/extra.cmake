# The probe sets members, calls a procedure by name and prints the record, one member a line:
# one slope-line reading between lines 2 and 3 (3700 - 535 / 860 x 900 ft).
# Where an expression needs two lines, "(.*\n)?" spans the lines between them: "." matches a
# newline too, and the expression costs time linear in the output. (A group offering "." or a
# newline as alternatives backtracks at every newline, doubling the time per line; the build
# refuses it.)
if(TARGET engine_probe)
  add_test(NAME engine_probe_slope_lines
    COMMAND engine_probe "ChartResult=3000" "ChartPoint(1)=1900" "ChartPoint(2)=2800" "ChartPoint(3)=3700"
            "ChartPoint(4)=4600" "ChartPoint(5)=5500" "ChartPoint(6)=6400" "ChartPoint(7)=7300"
            call SlopeLinesTOdistDryFlapsApprBldOff)
  set_tests_properties(engine_probe_slope_lines PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)ChartResult=3140\\.11627906976")
  # The climb-limit chart's 13984 lb at 7000 ft, 25 degC, flaps approach, anti-ice and bleed
  # air on is lowered to the heaviest weight at which the first segment climbs.
  add_test(NAME engine_probe_climb_weight_by_gradient
    COMMAND engine_probe PressAlt=7000 OAT=25 Flaps=1 Bleed=1 BleedPwr=1 EAI=1
            call FindClimbLimitWeight call LimitClimbWeightByGradients)
  set_tests_properties(engine_probe_climb_weight_by_gradient PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)ClimbLimitedWeight=12751\n(.*\n)?ClimbWeightByGradient=1\n")
  # An obstacle 401 ft high at 22000 ft, sea level, 35 degC, flaps approach, bleed air and
  # anti-ice on: no more weight than one 400 ft high there (14148 lb, the heaviest whole pound
  # that clears it with the gradient the card prints), held by the second segment clearing 400 ft
  # at the obstacle.
  add_test(NAME engine_probe_obstacle_just_above_400ft
    COMMAND engine_probe PressAlt=0 FieldElev=0 OAT=35 RwyLength=7000 Flaps=1 Bleed=1 BleedPwr=1 EAI=1
            ObsMode=2 ObsHeight=401 ObsDist=22000 call CalcTakeoff)
  set_tests_properties(engine_probe_obstacle_just_above_400ft PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)ObsLimitedWeight=14148\n(.*\n)?ObsWeightRule=4\n")
  # HAAB 07R at 10466 lb, flaps up, bleed air off: an obstacle 1000 ft high 20000 ft out stands
  # 1007.2 ft above the end of the takeoff distance, and only the second segment climbing on to
  # it clears it: V2 and takeoff flaps are held to that height.
  add_test(NAME engine_probe_climb_as_shown_holds_the_second_segment
    COMMAND engine_probe PressAlt=7430 FieldElev=7630 OAT=28 HeadWind=5.7063 RwyLength=12467 RwySlope=-0.18
            ObsMode=2 ObsHeight=1000 ObsDist=20000 Weight=10466 call ClimbAsShown)
  set_tests_properties(engine_probe_climb_as_shown_holds_the_second_segment PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)ObsHoldHeight=1007\\.19[0-9]*\n(.*\n)?ObsRuleAsShown=5\n")
  # Sea level, 50 degC, 20-kt headwind, flaps up, an obstacle 1000 ft high 50000 ft out: the
  # horizontal-distance chart starts the third segment before the second segment flown (2.13 %
  # read at 400 ft, 2.1 % as the card prints it) reaches 400 ft from the screen height, so it
  # starts where the printed climb gets there, 365 ft / 2.1 % = 17380.95 ft beyond the end of the
  # takeoff distance, 17381 ft as printed.
  add_test(NAME engine_probe_third_segment_starts_where_the_second_reaches_400ft
    COMMAND engine_probe PressAlt=0 FieldElev=0 OAT=50 HeadWind=20 RwyLength=12000 Flaps=0
            ObsMode=2 ObsHeight=1000 ObsDist=50000 call CalcTakeoff)
  set_tests_properties(engine_probe_third_segment_starts_where_the_second_reaches_400ft PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)ObsLimitedWeight=14547\n(.*\n)?HorizDistSeg3=17381\n(.*\n)?NetSeg2GradientFlown=2\\.1000[0-9]*\n")
  # The dry and wet landing chart's weight lines, named so they can be probed: 2500 ft carried
  # between the lines through 2200 and 3100 ft at 10000 lb, read here 2210 and 3120 ft.
  add_test(NAME engine_probe_dry_wet_landing_weight_lines
    COMMAND engine_probe ChartResult=2500 "ChartPoint(1)=2210" "ChartPoint(2)=3120" call WeightLinesLandDistDryWet)
  set_tests_properties(engine_probe_dry_wet_landing_weight_lines PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)ChartResult=2513\\.333")
  # At exactly 10000 lb the dry landing distance runs its weight stage as at any weight: 1 ft of
  # addition and the lines' miss of their labels above the drawn 2366.78 ft.
  add_test(NAME engine_probe_dry_landing_at_10000lb_runs_its_weight_stage
    COMMAND engine_probe PressAlt=0 OAT=15 Weight=10000 call LandDistDryWet)
  set_tests_properties(engine_probe_dry_landing_at_10000lb_runs_its_weight_stage PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)DryLandDist=2367\\.788")
  add_test(NAME engine_probe_rejects_unknown_member COMMAND engine_probe "NoSuchMember=1")
  set_tests_properties(engine_probe_rejects_unknown_member PROPERTIES WILL_FAIL TRUE)
endif()
