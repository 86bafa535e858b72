// Marks a class whose objects are kept by value in ordered lists. Empty.
#pragma once

class MvVectorElement {};
