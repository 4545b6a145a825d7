-- The NCS colours offered for the colour infill of engravings: name the NCS
-- notation, rgb0color the display colour (red in the lowest byte).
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
INSERT INTO colors VALUES (1, 'NCS S 0500-N', 0, 0, 0, 0, 0, 0, 0, 0, 15790834, 2, 751239173, '');
INSERT INTO colors VALUES (2, 'NCS S 1050-Y90R', 0, 0, 0, 0, 0, 0, 0, 0, 6320361, 2, 682907914, '');
INSERT INTO colors VALUES (3, 'NCS S 2030-Y30R', 0, 0, 0, 0, 0, 0, 0, 0, 7910102, 2, 675041044, '');
INSERT INTO colors VALUES (4, 'NCS S 2030-Y90R', 0, 0, 0, 0, 0, 0, 0, 0, 7766216, 2, 682905364, '');
INSERT INTO colors VALUES (5, 'NCS S 2030-R50B', 0, 0, 0, 0, 0, 0, 0, 0, 10516630, 2, 727977748, '');
INSERT INTO colors VALUES (6, 'NCS S 2030-B', 0, 0, 0, 0, 0, 0, 0, 0, 11834990, 2, 734449428, '');
INSERT INTO colors VALUES (7, 'NCS S 2030-B50G', 0, 0, 0, 0, 0, 0, 0, 0, 10526820, 2, 711249684, '');
INSERT INTO colors VALUES (8, 'NCS S 2030-G', 0, 0, 0, 0, 0, 0, 0, 0, 8560750, 2, 717655828, '');
INSERT INTO colors VALUES (9, 'NCS S 2030-G50Y', 0, 0, 0, 0, 0, 0, 0, 0, 6597270, 2, 694456084, '');
INSERT INTO colors VALUES (10, 'NCS S 3060-Y10R', 0, 0, 0, 0, 0, 0, 0, 0, 1346750, 2, 672423454, '');
INSERT INTO colors VALUES (11, 'NCS S 4040-R80B', 0, 0, 0, 0, 0, 0, 0, 0, 9198150, 2, 731911208, '');
INSERT INTO colors VALUES (12, 'NCS S 8500-N', 0, 0, 0, 0, 0, 0, 0, 0, 2631720, 2, 751239253, '');
COMMIT;
