#!/usr/bin/env python3
"""The clause sheet continued: the clauses the clause sheet could not hold."""
import clausesheet

clausesheet.write(1934, "Záradék lap (folytatás)")
