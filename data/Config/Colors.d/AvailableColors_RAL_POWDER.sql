-- The RAL colours that panels can be powder-coated in: id the RAL number,
-- name "RAL <number>, <name>", avail_coat1..4 whether the colour comes smooth
-- matt, smooth silk gloss, fine-textured matt and smooth gloss, colid_coat1..4
-- the powder's article number per coating, rgb0color the display colour
-- (red in the lowest byte).
BEGIN TRANSACTION;
CREATE TABLE colors (
  id INTEGER NOT NULL,
  name TEXT,
  avail_coat1 INTEGER,
  avail_coat2 INTEGER,
  avail_coat3 INTEGER,
  avail_coat4 INTEGER,
  colid_coat1 INTEGER,
  colid_coat2 INTEGER,
  colid_coat3 INTEGER,
  colid_coat4 INTEGER,
  rgb0color INTEGER,
  color_system INTEGER,
  unique_encoded_id INTEGER PRIMARY KEY,
  comment TEXT);
INSERT INTO colors VALUES (1015, 'RAL 1015, Hellelfenbein', 1, 1, 0, 1, 101015, 201015, 0, 401015, 9492198, 0, 134235127, '');
INSERT INTO colors VALUES (1021, 'RAL 1021, Rapsgelb', 1, 1, 1, 0, 101021, 201021, 301021, 0, 776947, 0, 134235133, '');
INSERT INTO colors VALUES (2004, 'RAL 2004, Reinorange', 1, 0, 0, 1, 102004, 0, 0, 402004, 1132276, 0, 134236116, '');
INSERT INTO colors VALUES (3000, 'RAL 3000, Feuerrot', 1, 1, 1, 1, 103000, 203000, 303000, 403000, 1977263, 0, 134237112, '');
INSERT INTO colors VALUES (3020, 'RAL 3020, Verkehrsrot', 1, 1, 0, 1, 103020, 203020, 0, 403020, 329420, 0, 134237132, '');
INSERT INTO colors VALUES (4005, 'RAL 4005, Blaulila', 0, 1, 0, 0, 0, 204005, 0, 0, 7685740, 0, 134238117, '');
INSERT INTO colors VALUES (5010, 'RAL 5010, Enzianblau', 1, 1, 0, 1, 105010, 205010, 0, 405010, 4925710, 0, 134239122, '');
INSERT INTO colors VALUES (5015, 'RAL 5015, Himmelblau', 1, 1, 1, 1, 105015, 205015, 305015, 405015, 11759906, 0, 134239127, '');
INSERT INTO colors VALUES (6005, 'RAL 6005, Moosgrün', 1, 1, 1, 0, 106005, 206005, 306005, 0, 3687727, 0, 134240117, '');
INSERT INTO colors VALUES (6018, 'RAL 6018, Gelbgrün', 0, 1, 0, 1, 0, 206018, 0, 406018, 3778135, 0, 134240130, '');
INSERT INTO colors VALUES (7016, 'RAL 7016, Anthrazitgrau', 1, 1, 1, 1, 107016, 207016, 307016, 407016, 3354921, 0, 134241128, '');
INSERT INTO colors VALUES (7035, 'RAL 7035, Lichtgrau', 1, 1, 1, 1, 107035, 207035, 307035, 407035, 14145495, 0, 134241147, '');
INSERT INTO colors VALUES (8017, 'RAL 8017, Schokoladenbraun', 1, 1, 0, 0, 108017, 208017, 0, 0, 3027525, 0, 134242129, '');
INSERT INTO colors VALUES (9005, 'RAL 9005, Tiefschwarz', 1, 1, 1, 1, 109005, 209005, 309005, 409005, 657930, 0, 134243117, '');
INSERT INTO colors VALUES (9010, 'RAL 9010, Reinweiß', 1, 1, 0, 1, 109010, 209010, 0, 409010, 16777215, 0, 134243122, '');
INSERT INTO colors VALUES (9016, 'RAL 9016, Verkehrsweiß', 1, 1, 1, 1, 109016, 209016, 309016, 409016, 16185078, 0, 134243128, '');
COMMIT;
