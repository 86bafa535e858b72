// An export of the class library for the suite's other modules: one product of every
// size of a catalogue.
#pragma once

class MvProductBuilder;
class MvProductTable;

// Adds to the table (new ids) one new product of every size of the catalogue, sizes by
// ascending dimension id, each with its model in its extended data; sizes the catalogue
// makes no product for are skipped. Nothing for a null catalogue.
void mvacGetDbProducts(MvProductBuilder* builder, MvProductTable& table);
