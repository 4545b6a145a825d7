-- The RAL colours offered for the colour infill of engravings: id the RAL
-- number, name "RAL <number>, <name>", rgb0color the display colour (red in
-- the lowest byte).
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
INSERT INTO colors VALUES (1015, 'RAL 1015, Hellelfenbein', 0, 0, 0, 0, 0, 0, 0, 0, 9492198, 1, 402670583, '');
INSERT INTO colors VALUES (1021, 'RAL 1021, Rapsgelb', 0, 0, 0, 0, 0, 0, 0, 0, 776947, 1, 402670589, '');
INSERT INTO colors VALUES (2004, 'RAL 2004, Reinorange', 0, 0, 0, 0, 0, 0, 0, 0, 1132276, 1, 402671572, '');
INSERT INTO colors VALUES (3000, 'RAL 3000, Feuerrot', 0, 0, 0, 0, 0, 0, 0, 0, 1977263, 1, 402672568, '');
INSERT INTO colors VALUES (3020, 'RAL 3020, Verkehrsrot', 0, 0, 0, 0, 0, 0, 0, 0, 329420, 1, 402672588, '');
INSERT INTO colors VALUES (4005, 'RAL 4005, Blaulila', 0, 0, 0, 0, 0, 0, 0, 0, 7685740, 1, 402673573, '');
INSERT INTO colors VALUES (5010, 'RAL 5010, Enzianblau', 0, 0, 0, 0, 0, 0, 0, 0, 4925710, 1, 402674578, '');
INSERT INTO colors VALUES (5015, 'RAL 5015, Himmelblau', 0, 0, 0, 0, 0, 0, 0, 0, 11759906, 1, 402674583, '');
INSERT INTO colors VALUES (6005, 'RAL 6005, Moosgrün', 0, 0, 0, 0, 0, 0, 0, 0, 3687727, 1, 402675573, '');
INSERT INTO colors VALUES (6018, 'RAL 6018, Gelbgrün', 0, 0, 0, 0, 0, 0, 0, 0, 3778135, 1, 402675586, '');
INSERT INTO colors VALUES (7016, 'RAL 7016, Anthrazitgrau', 0, 0, 0, 0, 0, 0, 0, 0, 3354921, 1, 402676584, '');
INSERT INTO colors VALUES (7035, 'RAL 7035, Lichtgrau', 0, 0, 0, 0, 0, 0, 0, 0, 14145495, 1, 402676603, '');
COMMIT;
