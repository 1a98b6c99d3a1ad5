#!/usr/bin/env python3
"""The clause sheet: every clause of the offer when they do not fit the offer's pages."""
import clausesheet

clausesheet.write(131, "Záradék lap", paper=True)
