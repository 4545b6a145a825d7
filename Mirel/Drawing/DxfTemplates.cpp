// The fixed texts of the DXF files the DXF artist writes.
#include "Drawing/DxfTemplates.h"

namespace Halvorn::DxfTemplates {

// The header up to the line types; millimetres ($MEASUREMENT 1, $INSUNITS 4).
const char* const HeaderStart =
    "999\ndxfrw 0.5.10\n0\n" "SECTION\n  2\nHEADER\n9\n" "$ACADVER\n  1\nAC1021\n"
    "  9\n$MEASUREMENT\n  70\n  1\n" "  9\n$INSUNITS\n  70\n  4\n" "9\n$HANDSEED\n  5\n20000\n"
    "0\nENDSEC\n 0\nSECTION\n2\nCLASSES\n" "0\nENDSEC\n 0\nSECTION\n 2\nTABLES\n0\nTABLE\n2\n" "VPORT\n5\n8\n330\n0\n100\nAcDbSymbolTable\n"
    "70\n1\n0\nVPORT\n5\n31\n330\n2\n100\n" "AcDbSymbolTableRecord\n100\nAcDbViewportTableRecord\n" "2\n*ACTIVE\n70\n0\n10\n0\n20\n0\n11\n1\n21\n1\n12\n"
    "209.475294253\n" "22\n86.0026335861\n13\n0\n23\n0\n14\n10\n24\n10\n" "15\n10\n25\n10\n16\n0\n26\n0\n36\n1\n17\n0\n27\n"
    "0\n37\n0\n40\n319.744231092\n41\n2.12946428571\n" "42\n50\n43\n0\n44\n0\n50\n0\n51\n0\n71\n0\n72\n" "100\n73\n1\n74\n3\n75\n0\n76\n0\n77\n0\n78\n0\n"
    "281\n0\n65\n1\n110\n0\n120\n0\n130\n0\n111\n1\n" "121\n0\n131\n0\n112\n0\n122\n1\n132\n0\n79\n" "0\n146\n0\n348\n10020\n60\n7\n61\n5\n292\n1\n"
    "282\n1\n141\n0\n142\n0\n63\n250\n421\n3358443\n" "0\nENDTAB\n0\nTABLE\n2\nLTYPE\n5\n5\n330\n0\n100\n" "AcDbSymbolTable\n70\n4\n0\nLTYPE\n5\n14\n330\n5\n"
    "100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n" "2\nByBlock\n70\n0\n3\n" "\n72\n65\n73\n0\n40\n0\n0\n";

// The line types; each "%08x" takes the next handle (DOT first, then DASHED).
const char* const LineTypes =
    "LTYPE\n" "5\n15\n330\n5\n100\nAcDbSymbolTableRecord\n100\n" "AcDbLinetypeTableRecord\n2\nByLayer\n70\n0\n3\n"
    " \n" "72\n65\n73\n0\n40\n0\n0\nLTYPE\n5\n16\n330\n5\n" "100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n"
    "2\nContinuous\n70\n0\n3\nSolid line\n72\n65\n73\n0\n40\n0.0\n" "0\nLTYPE\n5\n %08x\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n" "2\nDOT\n70\n0\n3\nDot . . . . . . . . . . . . . . . . . . . . . .\n"
    "72\n65\n73\n2\n40\n 3.0\n49\n 1.0\n" "74\n 0\n" "49\n 0.0\n" "74\n 0\n"
    "0\nLTYPE\n5\n %08x\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n" "2\nDASHED\n70\n0\n3\nDashed __ __ __ __ __ __ __ __ __ __ __ __ __ _\n"
    "72\n65\n73\n2\n" "40\n1.0\n49\n 0.55\n" "74\n0\n" "49\n-0.45\n" "74\n0\n" "0\nENDTAB\n0\n";

// The rest of the tables and the blocks, opening the entity section.
const char* const HeaderEnd =
    "TABLE\n2\nSTYLE\n5\n3\n330\n0\n100\nAcDbSymbolTable\n" "70\n3\n0\nSTYLE\n5\n45\n330\n2\n100\nAcDbSymbolTableRecord\n" "100\nAcDbTextStyleTableRecord\n2\nStandard\n70\n0\n40\n0\n"
    "41\n1\n50\n0\n71\n0\n42\n1\n3\ntxt\n4\n \n0\nENDTAB\n0\n" "TABLE\n2\nVIEW\n5\n6\n330\n0\n100\nAcDbSymbolTable\n" "70\n0\n0\nENDTAB\n0\nTABLE\n2\nUCS\n5\n7\n330\n0\n100\n"
    "AcDbSymbolTable\n70\n0\n0\nENDTAB\n0\nTABLE\n2\nAPPID\n" "5\n9\n330\n0\n100\nAcDbSymbolTable\n70\n1\n0\nAPPID\n" "5\n12\n330\n9\n100\nAcDbSymbolTableRecord\n100\n"
    "AcDbRegAppTableRecord\n2\nACAD\n70\n0\n0\nENDTAB\n" "0\nTABLE\n2\nDIMSTYLE\n5\nA\n330\n0\n100\nAcDbSymbolTable\n" "70\n1\n100\nAcDbDimStyleTable\n71\n1\n0\nDIMSTYLE\n105\n"
    "46\n330\nA\n100\nAcDbSymbolTableRecord\n100\n" "AcDbDimStyleTableRecord\n2\nStandard\n70\n0\n40\n1\n41\n" "0.18\n42\n0.0625\n43\n0.38\n44\n0.18\n45\n0\n46\n0\n47\n"
    "0\n48\n0\n140\n0.18\n141\n0.09\n142\n0\n143\n25.4\n144\n" "1\n145\n0\n146\n1\n147\n0.09\n148\n0\n71\n0\n72\n0\n73\n" "0\n74\n1\n75\n0\n76\n0\n77\n0\n78\n0\n79\n0\n170\n0\n171\n"
    "2\n172\n0\n173\n0\n174\n0\n175\n0\n176\n0\n177\n0\n178\n0\n" "179\n0\n271\n4\n272\n4\n273\n2\n274\n2\n275\n0\n276\n0\n" "277\n2\n278\n46\n279\n0\n280\n0\n281\n0\n282\n0\n283\n1\n"
    "284\n0\n285\n0\n286\n0\n288\n0\n289\n3\n340\nStandard\n" "341\n \n371\n-2\n372\n-2\n0\nENDTAB\n0\nTABLE\n2\n" "BLOCK_RECORD\n5\n1\n330\n0\n100\nAcDbSymbolTable\n70\n"
    "2\n0\nBLOCK_RECORD\n5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n" "100\nAcDbBlockTableRecord\n2\n*Model_Space\n70\n0\n280\n" "1\n281\n0\n0\nBLOCK_RECORD\n5\n1E\n330\n1\n100\n"
    "AcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n" "*Paper_Space\n70\n0\n280\n1\n281\n0\n0\nENDTAB\n0\n" "ENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n5\n20\n330\n1F\n"
    "100\nAcDbEntity\n8\n0\n100\nAcDbBlockBegin\n2\n*Model_Space\n" "70\n0\n10\n0\n20\n0\n30\n0\n3\n*Model_Space\n1\n \n0\n" "ENDBLK\n5\n21\n330\n1F\n100\nAcDbEntity\n8\n0\n100\n"
    "AcDbBlockEnd\n0\nBLOCK\n5\n1C\n330\n1B\n100\nAcDbEntity\n8\n" "0\n100\nAcDbBlockBegin\n2\n*Paper_Space\n70\n0\n10\n0\n20\n" "0\n30\n0\n3\n*Paper_Space\n1\n \n0\nENDBLK\n5\n1D\n330\n1E\n"
    "100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n0\nENDSEC\n0\n" "SECTION\n  2\nENTITIES\n";

// The end of the entities, the objects and the end of the file.
const char* const Tail =
    "0\nENDSEC\n0\n" "SECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n330\n0\n100\n" "AcDbDictionary\n281\n1\n3\nACAD_GROUP\n350\nD\n0\n"
    "DICTIONARY\n5\nD\n330\nC\n100\nAcDbDictionary\n281\n1\n0\n" "ENDSEC\n0\nEOF\n";

} // namespace Halvorn::DxfTemplates
