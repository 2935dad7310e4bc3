-- The packaged message database; the build turns it into LandlordsNew.db.
CREATE TABLE messagetable (timer INTEGER PRIMARY KEY AUTOINCREMENT, "useid" INTEGER, "myinfo" INTEGER, "content" TEXT, "date" TEXT);
