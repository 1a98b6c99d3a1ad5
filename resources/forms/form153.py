#!/usr/bin/env python3
"""The pledgor's declaration in the PDF documents (the logo at the top right)."""
import pledgor

print("ends at", pledgor.write(153, paper=False))
