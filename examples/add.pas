{ Сложение двух чисел: ввести A и B, вывести их сумму }
PROGRAM Sum;
VAR A, B, S: INTEGER;
BEGIN
  READ(A, B);
  S := A + B;
  WRITE(S)
END.
