[SOIL COLLECTION]
    2 = number of items
[SOIL]
Old clay
SoilColor=9764853
SoilSoilType=2
SoilUseSoilType=0
SoilGamDry=16.00
SoilGamWet=16.50
SoilRestSlope=0
SoilCohesion=6.00
SoilPhi=24.00
SoilDilatancy=0.00
SoilCuTop=0.00
SoilCuBottom=0.00
SoilCuGradient=0.00
SoilStressTableName=
SoilBondStressTableName=
SoilMatStrengthType=0
SoilProbInputValues=0
SoilRatioCuPc=0.22
SoilStrengthIncreaseExponent=0.80
SoilPOPTop=0.00
SoilPOPBottom=0.00
SoilAdditionalFactorLEM=1.00
SoilPc=0.00E+00
SoilPOP=0.00
SoilRheologicalCoefficient=0.00
SoilXCoorSoilPc=-100.000
SoilYCoorSoilPc=-100.000
SoilIsPopCalculated=0
SoilIsOCRCalculated=0
SoilIsAquifer=0
SoilUseProbDefaults=1
SoilStdCohesion=0.00
SoilStdPhi=0.00
SoilStdRatioCuPc=0.00
SoilStdRatioCuPcPassive=0.00
SoilStdRatioCuPcActive=0.00
SoilStdCu=0.00
SoilStdCuTop=0.00
SoilStdCuGradient=0.00
SoilStdPn=0.20
SoilDistCohesion=3
SoilDistPhi=3
SoilDistStressTable=3
SoilDistRatioCuPc=3
SoilDistRatioCuPcPassive=3
SoilDistRatioCuPcActive=3
SoilDistCu=3
SoilDistCuTop=3
SoilDistCuGradient=3
SoilDistPn=3
SoilCorrelationCPhi=0.00
SoilRatioCuPcPassive=0.00
SoilRatioCuPcActive=0.00
SoilCuPassiveTop=0.00
SoilCuPassiveBottom=0.00
SoilCuActiveTop=0.00
SoilCuActiveBottom=0.00
SoilUniformRatioCuPc=1
SoilUniformCu=1
SoilDesignPartialCohesion=1.25
SoilDesignStdCohesion=-1.65
SoilDesignPartialPhi=1.10
SoilDesignStdPhi=-1.65
SoilDesignPartialStressTable=1.15
SoilDesignStdStressTable=-1.65
SoilDesignPartialRatioCuPc=1.15
SoilDesignStdRatioCuPc=-1.65
SoilDesignPartialCu=1.15
SoilDesignStdCu=-1.65
SoilDesignPartialPOP=1.10
SoilDesignStdPOP=-1.65
SoilDesignPartialRRatio=1.00
SoilDesignStdRRatio=0.00
SoilSoilGroup=0
SoilStdPOP=0.00
SoilDistPOP=2
SoilHorFluctScaleCoh=50.00
SoilVertFluctScaleCoh=0.25
SoilNumberOfTestsCoh=1
SoilVarianceRatioCoh=0.75
SoilHorFluctScalePhi=50.00
SoilVertFluctScalePhi=0.25
SoilNumberOfTestsPhi=1
SoilVarianceRatioPhi=0.75
SoilRRatio=1.0000000
SoilDistCu=3
SoilDistCuTop=3
SoilDistCuGradient=3
[END OF SOIL]
[SOIL]
Sand
SoilColor=9764853
SoilSoilType=2
SoilUseSoilType=0
SoilGamDry=19.00
SoilGamWet=21.00
SoilRestSlope=0
SoilCohesion=0.00
SoilPhi=35.00
SoilDilatancy=0.00
SoilCuTop=0.00
SoilCuBottom=0.00
SoilCuGradient=0.00
SoilStressTableName=
SoilBondStressTableName=
SoilMatStrengthType=0
SoilProbInputValues=0
SoilRatioCuPc=0.22
SoilStrengthIncreaseExponent=0.80
SoilPOPTop=0.00
SoilPOPBottom=0.00
SoilAdditionalFactorLEM=1.00
SoilPc=0.00E+00
SoilPOP=0.00
SoilRheologicalCoefficient=0.00
SoilXCoorSoilPc=-100.000
SoilYCoorSoilPc=-100.000
SoilIsPopCalculated=0
SoilIsOCRCalculated=0
SoilIsAquifer=1
SoilUseProbDefaults=1
SoilStdCohesion=0.00
SoilStdPhi=0.00
SoilStdRatioCuPc=0.00
SoilStdRatioCuPcPassive=0.00
SoilStdRatioCuPcActive=0.00
SoilStdCu=0.00
SoilStdCuTop=0.00
SoilStdCuGradient=0.00
SoilStdPn=0.20
SoilDistCohesion=3
SoilDistPhi=3
SoilDistStressTable=3
SoilDistRatioCuPc=3
SoilDistRatioCuPcPassive=3
SoilDistRatioCuPcActive=3
SoilDistCu=3
SoilDistCuTop=3
SoilDistCuGradient=3
SoilDistPn=3
SoilCorrelationCPhi=0.00
SoilRatioCuPcPassive=0.00
SoilRatioCuPcActive=0.00
SoilCuPassiveTop=0.00
SoilCuPassiveBottom=0.00
SoilCuActiveTop=0.00
SoilCuActiveBottom=0.00
SoilUniformRatioCuPc=1
SoilUniformCu=1
SoilDesignPartialCohesion=1.25
SoilDesignStdCohesion=-1.65
SoilDesignPartialPhi=1.10
SoilDesignStdPhi=-1.65
SoilDesignPartialStressTable=1.15
SoilDesignStdStressTable=-1.65
SoilDesignPartialRatioCuPc=1.15
SoilDesignStdRatioCuPc=-1.65
SoilDesignPartialCu=1.15
SoilDesignStdCu=-1.65
SoilDesignPartialPOP=1.10
SoilDesignStdPOP=-1.65
SoilDesignPartialRRatio=1.00
SoilDesignStdRRatio=0.00
SoilSoilGroup=0
SoilStdPOP=0.00
SoilDistPOP=2
SoilHorFluctScaleCoh=50.00
SoilVertFluctScaleCoh=0.25
SoilNumberOfTestsCoh=1
SoilVarianceRatioCoh=0.75
SoilHorFluctScalePhi=50.00
SoilVertFluctScalePhi=0.25
SoilNumberOfTestsPhi=1
SoilVarianceRatioPhi=0.75
SoilRRatio=1.0000000
SoilDistCu=3
SoilDistCuTop=3
SoilDistCuGradient=3
[END OF SOIL]
[END OF SOIL COLLECTION]

[GEOMETRY DATA]
[ACCURACY]
        0.0010
[END OF ACCURACY]

[POINTS]
     20  - Number of geometry points -
       1          0.000        -20.000          0.000
       2         60.000        -20.000          0.000
       3          0.000         -6.500          0.000
       4         30.000         -7.000          0.000
       5         60.000         -8.000          0.000
       6         20.000         -3.000          0.000
       7         40.000         -3.000          0.000
       8         60.000         -3.000          0.000
       9          0.000          0.000          0.000
      10         15.000          0.000          0.000
      11         24.000          5.000          0.000
      12         30.000          5.000          0.000
      13         40.000          0.000          0.000
      14         60.000          0.000          0.000
      15          0.000          3.000          0.000
      16         24.000          3.000          0.000
      17         40.000         -0.500          0.000
      18         60.000         -0.500          0.000
      19          0.000          1.000          0.000
      20         60.000          0.500          0.000
[END OF POINTS]

[CURVES]
  15 - Number of curves -
     1 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
         1     2
     2 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
         3     4
     3 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
         4     5
     4 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
         3     6
     5 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
         6     7
     6 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
         7     8
     7 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
         9    10
     8 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        10    11
     9 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        11    12
    10 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        12    13
    11 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        13    14
    12 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        15    16
    13 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        16    17
    14 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        17    18
    15 - Curve number
       2 - number of points on curve,  next line(s) are pointnumbers
        19    20
[END OF CURVES]

[BOUNDARIES]
   4 - Number of boundaries -
     0 - Boundary number
       1 - number of curves on boundary, next line(s) are curvenumbers
         1
     1 - Boundary number
       2 - number of curves on boundary, next line(s) are curvenumbers
         2     3
     2 - Boundary number
       3 - number of curves on boundary, next line(s) are curvenumbers
         4     5     6
     3 - Boundary number
       5 - number of curves on boundary, next line(s) are curvenumbers
         7     8     9    10    11
[END OF BOUNDARIES]

[USE PROBABILISTIC DEFAULTS BOUNDARIES]
   4 - Number of boundaries -
  1
  1
  1
  1
[END OF USE PROBABILISTIC DEFAULTS BOUNDARIES]

[STDV BOUNDARIES]
   4 - Number of boundaries -
   0.00000000000000E+0000
   0.00000000000000E+0000
   0.00000000000000E+0000
   0.00000000000000E+0000
[END OF STDV BOUNDARIES]

[DISTRIBUTION BOUNDARIES]
   4 - Number of boundaries -
  0
  0
  0
  0
[END OF DISTRIBUTION BOUNDARIES]

[PIEZO LINES]
   2 - Number of piezometric level lines -
     1 - PlLine number
       3 - number of curves on PlLine,  next line(s) are curvenumbers
        12    13    14
     2 - PlLine number
       1 - number of curves on PlLine,  next line(s) are curvenumbers
        15
[END OF PIEZO LINES]

[PHREATIC LINE]
   1 - Number of the piezometric level line acting as phreatic line -
[END OF PHREATIC LINE]

[WORLD CO-ORDINATES]
          0.000 - X world 1 -
          0.000 - Y world 1 -
          0.000 - X world 2 -
          0.000 - Y world 2 -
[END OF WORLD CO-ORDINATES]

[LAYERS]
   3 - Number of layers -
     1 - Layer number, next line is material of layer
       Sand
       2 - Piezometric level line at top of layer
       2 - Piezometric level line at bottom of layer
       1 - Boundarynumber at top of layer
       0 - Boundarynumber at bottom of layer
     2 - Layer number, next line is material of layer
       Peat
       1 - Piezometric level line at top of layer
       2 - Piezometric level line at bottom of layer
       2 - Boundarynumber at top of layer
       1 - Boundarynumber at bottom of layer
     3 - Layer number, next line is material of layer
       Old clay
       1 - Piezometric level line at top of layer
       1 - Piezometric level line at bottom of layer
       3 - Boundarynumber at top of layer
       2 - Boundarynumber at bottom of layer
[END OF LAYERS]

[END OF GEOMETRY DATA]
