-- The tables of a macro database (".pml"). IDs identify a category or a
-- macro within the file; a top-level category has a NULL ParentID. Every
-- name row belongs to one object and one language.
CREATE TABLE Categories (
  ID INTEGER PRIMARY KEY,
  ParentID INTEGER
);
CREATE TABLE Categories_trns (
  idDataset INTEGER NOT NULL,
  Lang TEXT NOT NULL,
  Name TEXT
);
CREATE TABLE Objects (
  ID INTEGER PRIMARY KEY,
  Category INTEGER,
  Flags INTEGER,
  ObjectData BLOB
);
CREATE TABLE Objects_trns (
  idDataset INTEGER NOT NULL,
  Lang TEXT NOT NULL,
  Name TEXT
);
CREATE INDEX Categories_trns_object ON Categories_trns (idDataset, Lang);
CREATE INDEX Objects_trns_object ON Objects_trns (idDataset, Lang);
CREATE INDEX Objects_category ON Objects (Category);
