-- The result store's tables. The program folder's r3o4data.mdb is built from this
-- file; the program itself never creates, alters or drops a table.
PRAGMA user_version = 2;

CREATE TABLE "disp3" (
  "Date" TEXT,
  "Hu0" INTEGER,
  "Hu1" INTEGER,
  "Hu2" INTEGER,
  "Hu3" INTEGER,
  "Hu4" INTEGER,
  "Hu5" INTEGER,
  "Hu6" INTEGER,
  "Hu7" INTEGER,
  "Hu8" INTEGER,
  "Hu9" INTEGER,
  "Te0" INTEGER,
  "Te1" INTEGER,
  "Te2" INTEGER,
  "Te3" INTEGER,
  "Te4" INTEGER,
  "Te5" INTEGER,
  "Te6" INTEGER,
  "Te7" INTEGER,
  "Te8" INTEGER,
  "Te9" INTEGER,
  "Un0" INTEGER,
  "Un1" INTEGER,
  "Un2" INTEGER,
  "Un3" INTEGER,
  "Un4" INTEGER,
  "Un5" INTEGER,
  "Un6" INTEGER,
  "Un7" INTEGER,
  "Un8" INTEGER,
  "Un9" INTEGER
);

CREATE TABLE "disp4" (
  "Date" TEXT,
  "Th0" INTEGER,
  "Th1" INTEGER,
  "Th2" INTEGER,
  "Th3" INTEGER,
  "Th4" INTEGER,
  "Th5" INTEGER,
  "Th6" INTEGER,
  "Th7" INTEGER,
  "Th8" INTEGER,
  "Th9" INTEGER,
  "Hu0" INTEGER,
  "Hu1" INTEGER,
  "Hu2" INTEGER,
  "Hu3" INTEGER,
  "Hu4" INTEGER,
  "Hu5" INTEGER,
  "Hu6" INTEGER,
  "Hu7" INTEGER,
  "Hu8" INTEGER,
  "Hu9" INTEGER,
  "Te0" INTEGER,
  "Te1" INTEGER,
  "Te2" INTEGER,
  "Te3" INTEGER,
  "Te4" INTEGER,
  "Te5" INTEGER,
  "Te6" INTEGER,
  "Te7" INTEGER,
  "Te8" INTEGER,
  "Te9" INTEGER,
  "Un0" INTEGER,
  "Un1" INTEGER,
  "Un2" INTEGER,
  "Un3" INTEGER,
  "Un4" INTEGER,
  "Un5" INTEGER,
  "Un6" INTEGER,
  "Un7" INTEGER,
  "Un8" INTEGER,
  "Un9" INTEGER
);

CREATE TABLE "BaseAnalyze" (
  "Date" TEXT,
  "Drawings" TEXT,
  "Small Number Count" INTEGER,
  "Big Number Count" INTEGER,
  "Max Number" INTEGER,
  "Min Number" INTEGER,
  "Numbers Sum" INTEGER,
  "Small Numbers Sum" INTEGER,
  "Big Numbers Sum" INTEGER,
  "Odd Numbers Sum" INTEGER,
  "Even Numbers Sum" INTEGER,
  "Different Num Count" INTEGER
);

CREATE TABLE "AC" (
  "Date" TEXT,
  "Drawings" TEXT,
  "AC Value" INTEGER
);

-- One row per digit 0 to 9; per position how often the digit fell there and its
-- share of the range's drawings ("12.50%"), then its skips: drawings since it last
-- fell there, the longest run without it, and the mean gap between its appearances
-- with one decimal ("9.3", empty below two appearances). Pick-3 leaves the Thousand
-- columns empty.
CREATE TABLE "NumbersFrequency" (
  "Number" INTEGER,
  "Thousand Count" INTEGER,
  "Thousand Frequency" TEXT,
  "Hundred Count" INTEGER,
  "Hundred Frequency" TEXT,
  "Ten Count" INTEGER,
  "Ten Frequency" TEXT,
  "Units Count" INTEGER,
  "Units Frequency" TEXT,
  "Thousand Skip" INTEGER,
  "Thousand Longest Skip" INTEGER,
  "Thousand Average Skip" TEXT,
  "Hundred Skip" INTEGER,
  "Hundred Longest Skip" INTEGER,
  "Hundred Average Skip" TEXT,
  "Ten Skip" INTEGER,
  "Ten Longest Skip" INTEGER,
  "Ten Average Skip" TEXT,
  "Units Skip" INTEGER,
  "Units Longest Skip" INTEGER,
  "Units Average Skip" TEXT
);

-- A graph's value frequencies and summary rows: value or label, count, percentage.
CREATE TABLE "graphtotal" (
  "Value" TEXT,
  "Count" TEXT,
  "Percent" TEXT
);

CREATE TABLE "Tickets" (
  "ID" INTEGER,
  "Tickets" TEXT
);

CREATE TABLE "CheckWinning" (
  "ID" INTEGER,
  "Tickets" TEXT
);
