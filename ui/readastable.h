// SPDX-License-Identifier: GPL-3.0-or-later
// A panel of labels laid out in rows and columns (a score sheet, the
// statistics) read by a screen reader as the table it looks like: its
// accessible interface is a table whose cells read the labels' texts as they
// are at the moment they are read.
#pragma once

#include <vector>

class QLabel;
class QWidget;

// rows: the labels of each row, left to right; a null label is an empty
// cell.  The first headerRows rows are the column headers.  Call before the
// panel is first read (in its window's constructor).
void ReadAsTable(QWidget* panel, std::vector<std::vector<QLabel*>> rows, int headerRows = 1);
